#pragma once
// The schematic panel of the element dialogs: draws the document's schematic, shows the hint of the
// node under the pointer in the dialog's prompt line and turns clicks on nodes into the nodes'
// messages to the dialog.
#include <functional>
#include <string>

#include <QtCore/QPointer>
#include <QtWidgets/QFrame>

#include "document/CNavigate.h"

class CISCStatic : public QFrame {
public:
    static constexpr int ID_PANEL = 4711;

    // The schematic drawing (single or multiple occupancy) into the panel's client rectangle; the
    // application sets it. Empty: the panel stays white.
    using Zeichner = std::function<void(QPainter& p, CNavigate& schema, const QRect& client, bool bMehrfach)>;
    static Zeichner& SchemaZeichner();

    // A child of the dialog in place of the placeholder control (id 4711); nBitmapId 0 draws none.
    CISCStatic(CNavigate* pSchema, QWidget* pDialog, int nPlatzhalterId, int nBitmapId);

    // The point of the panel in picture units: y up for single occupancy; the multiple-occupancy
    // picture runs y down over 1250 units, or 250 per floor above five floors.
    QPoint ZuBild(const QPoint& p) const;
    // The hint for the point (node or marker hint, else "F1 = Hilfe").
    std::string Hinweis(const QPoint& p, NavRect* pRect) const;
    bool Mehrfach() const { return m_pSchema && m_pSchema->m_bMehrfach; }
    // Forgets the remembered node rectangle shared by all panels.
    static void VergissRechteck();

    CNavigate* m_pSchema;
    QPointer<QWidget> m_pDialog;
    int m_nBitmapId;
    bool m_bToolTip = false;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
};
