#pragma once
// The C interface of the web-project library "_Kestral" (a shared library of that base name in
// the program folder). Texts are zero-terminated UTF-8.
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// The project's tag text, zero-terminated; it stays valid until the next call into the library.
// Null when the library has no text for the id.
typedef const char* (*KestralGetProjektDaten)(const char* projektId);

// The stored document of the calculated system ("WriteBerechnug", spelled so).
typedef void (*KestralWriteBerechnug)(const char* projektId, const unsigned char* daten, size_t laenge);

// One result row; 0 stops the writing of results.
typedef int (*KestralWriteErgebnis)(const char* projektId, const char* code, const char* label, const char* zeile,
                                    const char* wert, int flag);

#ifdef __cplusplus
}
#endif
