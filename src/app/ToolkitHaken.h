#pragma once
// The toolkit's hooks that only the application can fill: the schematic in the pages' picture
// panel and the unit selection behind F5.
class CNavigate;
class CBrantelDoc;

void SetzeToolkitHaken();

// The document a schematic belongs to, found through the elements of its nodes; null when none.
CBrantelDoc* DokumentDesSchemas(CNavigate& root);
