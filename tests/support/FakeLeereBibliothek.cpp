// A library without the functions the program looks for.
extern "C" int brn_leere_bibliothek = 1;
