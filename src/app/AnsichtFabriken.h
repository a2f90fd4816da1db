#pragma once
// The program fills the document view's factories with the dialogs that exist; the rest say that
// they are not available.
void SetzeAnsichtFabriken();
