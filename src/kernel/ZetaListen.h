#pragma once
// The designation lists of a single-resistance page, built from the catalogue rows (SONST "ZETA"):
// one list for the ordinary rows and, on a page with an inlet row, one for the inlet row. Each entry
// is the row's BEZ followed by its WERTE ("designation;use bits;kind;angle flag;..."), the text the
// resistance list parses when a row is chosen.
#include <string>
#include <vector>

#include "kernel/IKatalog.h"

struct ZetaListen {
    std::vector<std::string> zeta;      // entries for the ordinary rows
    std::vector<std::string> eintritt;  // entries for the inlet row
};

// nMaske: the page's use mask; bEintritt: the page has an inlet row; bSchorn: a chimney page, whose
// inlet row takes every inlet entry, where other pages take only junctions.
ZetaListen BaueZetaListen(const std::vector<ZetaKatalogZeile>& zeilen, int nMaske, bool bEintritt, bool bSchorn);

// The use bits and the kind of an entry (fields 2 and 3); 0 when missing.
int ZetaNutzung(const std::string& strEintrag);
int ZetaArt(const std::string& strEintrag);

// The inlet row is fixed by the layout (its count stays locked): a junction, or on a chimney page
// one of the bends the layout places there.
bool IstFesteEintrittZeile(int nTyp, bool bSchorn);
