#pragma once
// What must not happen while a calculation runs (closing its document, another command on the
// document, a second run) waits for the run's end. The run lets the event loop go on, so the
// request arrives in the middle of it.
#include <functional>

class QObject;

// Runs the action now when no calculation runs, else once the running one has ended. The action
// is dropped when pKontext goes first.
void NachRechnung(QObject* pKontext, std::function<void()> aktion);
