#pragma once
// One run of work (a calculation command, opening a project, opening the catalogue tables) asks
// the INI files for many values. While a CProfileLauf lives, each INI file is checked on disk once
// and then answered from memory; our own writes are seen at once. A change another program makes
// to the file during the run is seen by the next run.
namespace brn {

class CProfileLauf {
public:
    CProfileLauf();
    ~CProfileLauf();
    CProfileLauf(const CProfileLauf&) = delete;
    CProfileLauf& operator=(const CProfileLauf&) = delete;
};

}  // namespace brn
