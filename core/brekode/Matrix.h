#pragma once

#include <vector>

namespace brekode {

// Module grid of a 2D symbol: cells in row-major order, row 0 at the top.
template<typename T> class Matrix
{
public:
    Matrix() = default;
    Matrix(int nx, int ny) { resize(nx, ny); }

    int nx() const { return mNx; }
    int ny() const { return mNy; }

    // Discards the old cells; the new ones are value-initialised (false for bool).
    void resize(int nx, int ny)
    {
        mNx = nx < 0 ? 0 : nx;
        mNy = ny < 0 ? 0 : ny;
        mCells.assign(static_cast<std::size_t>(mNx) * static_cast<std::size_t>(mNy), T());
    }

    T at(int row, int col) const { return mCells[index(row, col)]; }
    void set(int row, int col, T value) { mCells[index(row, col)] = value; }

private:
    std::size_t index(int row, int col) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(mNx) + static_cast<std::size_t>(col);
    }

    int mNx = 0;
    int mNy = 0;
    std::vector<T> mCells;
};

} // namespace brekode
