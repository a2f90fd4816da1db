#pragma once
// The right pane of a document window: the schematic of the document, painted by the navigator
// over the whole area. Shows only; the interactive view replaces it.
#include <QtWidgets/QWidget>

class CBrantelDoc;

class CSkizzeFlaeche : public QWidget {
public:
    CSkizzeFlaeche(CBrantelDoc& doc, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CBrantelDoc& m_doc;
};
