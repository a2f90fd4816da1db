#pragma once
// The toolkit's hooks that only the application can fill: the schematic in the pages' picture
// panel, the unit selection behind F5 and the list of every input error.
class CNavigate;
class CBrantelDoc;

void SetzeToolkitHaken();

// The document a schematic belongs to, found through the elements of its nodes; null when none.
CBrantelDoc* DokumentDesSchemas(CNavigate& root);
