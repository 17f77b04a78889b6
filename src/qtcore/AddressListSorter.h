#pragma once
// Sorting of the main window's list by one of its columns.
class TUserInfoList;

// Reorders `view` (a reference list) by the sort key of `column` (see AddressListColumns).
// Text keys use the Japanese collation, case-insensitive; each key is computed once per sort.
// Records with equal keys keep their order.
void SortViewList(TUserInfoList& view, int column, bool ascending);
