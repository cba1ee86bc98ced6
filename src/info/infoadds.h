// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

namespace kv {

// The program's notes, one paragraph per entry, 27 in fixed order.
class TInfoAdds final : public QStringList
{
public:
    TInfoAdds();
};

// The run-wide notes list: created at start-up, freed at the end.
void CreateInfoAdds();
void FreeInfoAdds();
// nullptr before CreateInfoAdds and after FreeInfoAdds.
TInfoAdds *InfoAddsList();

// Creates the list for the lifetime of the holder (for main()).
class TInfoAddsHolder final
{
public:
    TInfoAddsHolder() { CreateInfoAdds(); }
    ~TInfoAddsHolder() { FreeInfoAdds(); }
    TInfoAddsHolder(const TInfoAddsHolder &) = delete;
    TInfoAddsHolder &operator=(const TInfoAddsHolder &) = delete;
};

} // namespace kv
