#pragma once
// What the secondary-air device page and the heat-exchanger page share about their position page:
// filling it from the two sections the device divides, and handing it back to them.
class CBrantelDoc;
class CDlgSplittRohr;

namespace brn::dlg {

// Fills the position page for the device's place nOrt from the sections before and after it
// (document value ids nVorId/nNachId) and refreshes it. Answers false when the page is not to be
// used: the section after exists but was never entered.
bool FuelleLageSeite(CDlgSplittRohr& lage, CBrantelDoc& doc, int nVorId, int nNachId, int nOrt);
// The position page's lengths, heights and resistances into both sections; answers whether a
// section changed.
bool UebernehmeLageSeite(const CDlgSplittRohr& lage, CBrantelDoc& doc, int nVorId, int nNachId, int nOrt);

}  // namespace brn::dlg
