#pragma once
// The left pane of a document window: the function proof of the current calculation, written by
// the chimney head into the block of the page skeleton.
#include <QtWidgets/QTextBrowser>

class CBrantelDoc;

class CFunkView : public QTextBrowser {
public:
    CFunkView(CBrantelDoc& doc, QWidget* parent = nullptr);

    // The skeleton with the result in place of whatever its block held before: cut before the
    // first table, or before the block's end when there is none.
    static QString SeiteMitErgebnis(const QString& seite, const QString& ergebnis);
    // The page skeleton from the resources.
    static QString Skelett();

    // Replaces the block by the chimney head's result page.
    void OnUpdate();
    const QString& Seite() const { return m_seite; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    CBrantelDoc& m_doc;
    QString m_skelett;
    QString m_seite;
};
