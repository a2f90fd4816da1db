#pragma once
// The take-over of a device's position page (secondary-air device, heat exchanger) into the two
// sections the device divides.
#include "kernel/CZeta.h"

class CBrantelDoc;

// The two sections as the position page leaves them: length and effective height (m) and the
// single resistances of the section before (1) and after (2) the device.
struct GeraetLage {
    double l1 = 0.0, h1 = 0.0, l2 = 0.0, h2 = 0.0;
    CZeta zetaVor, zetaNach;
};

class CRohr;

// How a device placed into a section divides it: length and height halved between the section
// before and the one after, the one before keeping its resistances, the one after none yet.
// Joining the two (CBrantelDoc::VerlaengereRohr) gives the section back.
GeraetLage TeilungsVorschlag(const CRohr& vor);

// Puts the values into the sections before and after the device's place nOrt (nVorId/nNachId:
// DwRohrVorOrt/DwRohrNachOrt or DwRohrVorWTauscher/DwRohrNachWTauscher). An unentered section
// after first copies a valid section before, keeping its own ids. Each section checks itself
// afterwards. Answers whether a section changed.
bool UebernehmeGeraetLage(CBrantelDoc& doc, int nVorId, int nNachId, int nOrt, const GeraetLage& lage);

// Puts the place chosen on a device's page into the layout: the secondary-air device's place
// (NebenluftOrt, bWTauscher false) or the heat exchanger's (Waermetauscher, 1 or 2). A changed
// place makes the document rebuild its structure, which makes the sections the place needs; the
// heat exchanger's place is rebuilt in single occupancy only. Answers whether it rebuilt.
bool UebernehmeGeraetOrt(CBrantelDoc& doc, bool bWTauscher, int nOrt);
