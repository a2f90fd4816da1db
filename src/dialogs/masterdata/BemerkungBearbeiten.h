#pragma once
// The remarks editor on a remark that its opener keeps: the project's (command 40007) and the
// surface-temperature page's.
#include <string>

class CBrantelDoc;
class QWidget;

// Opens the editor on the remark (rich or plain text); on "&Weiter" the remark becomes the editor's
// rich text. True when it changed.
bool BearbeiteBemerkung(std::string& strRemark, QWidget* pParent);

// The project remark: a change marks the document modified and leaves its result valid.
bool BearbeiteProjektBemerkung(CBrantelDoc& doc, QWidget* pParent);
