#pragma once
// Which cross-section forms a chimney system offers in its table QUERSCHN.

// The form to use instead of nForm for the system: -1 when nForm has rows, when no form has rows or
// when the table is not open; otherwise the highest form (0 round to 3 oval) that has rows.
int SystemFormErsatz(int nSystem, int nForm);
