#pragma once

// How the entries of a status lamp list sit on its rows and column pairs: R rows a page, each pair of columns (a
// name column and a lamp column) showing R consecutive entries, entry e on row e mod R of pair e div R.
class CLampLayout
{
public:
    // nEntries entries (N) on nRowsPerPage rows (R); R below 1 gives no pairs and no entry on any row.
    CLampLayout(int nEntries, int nRowsPerPage);

    // The number of fully visible rows of a list whose rows are nRowHeight pixels high in a client area nHeight
    // pixels high; at least 1, so that a list too small to show a whole row still shows its entries somewhere.
    static int RowsPerPage(int nHeight, int nRowHeight);

    int Entries() const { return m_nEntries; }
    int RowsPerPage() const { return m_nRowsPerPage; }
    // P: N div R pairs, one more when N mod R is not 0.
    int PairCount() const;
    // 2P: a name column (even index) and a status column (odd index) for each pair.
    int ColumnCount() const { return 2 * PairCount(); }
    static bool IsNameColumn(int nColumn) { return nColumn % 2 == 0; }

    // The entry on nRow in column nColumn's pair, -1 when that place shows only grid lines.
    int EntryAt(int nRow, int nColumn) const;
    // The row of entry e; -1 for an entry that is not in the list.
    int RowOf(int nEntry) const;

private:
    int m_nEntries;
    int m_nRowsPerPage;
};
