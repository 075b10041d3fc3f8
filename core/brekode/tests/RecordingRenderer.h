/*
 * Captures what a barcode draws as a plain list of values, so tests can check geometry and order
 * without painting. Rendering reaches the protected overrides through the base class, each appends
 * one entry to the shared list, and tests then read that list whole or filtered by kind.
 */
#pragma once

// Test helper: a renderer that records every drawing call.

#include "brekode/Barcode.h"
#include "brekode/Renderer.h"

#include <string>
#include <vector>

struct DrawCall
{
    enum Kind { Begin, End, Line, Box, Text, Ring, Hexagon };
    DrawCall(Kind kind, double x = 0, double y = 0, double a = 0, double b = 0)
        : kind(kind)
        , x(x)
        , y(y)
        , a(a)
        , b(b)
    { }

    // The constructor parameters share the members' names; inside the initializer parentheses the
    // parameter is meant.
    Kind kind;
    double x, y, a, b; // a, b: w and h, or r and w, or h
    double size = 0;
    std::string text;
    brekode::HAlign halign = brekode::HAlign::Center;
};

class RecordingRenderer : public brekode::Renderer
{
public:
    std::vector<DrawCall> calls;

    // Returns copies in drawing order, so front() is the first primitive of that kind that was
    // drawn.
    std::vector<DrawCall> of(DrawCall::Kind kind) const
    {
        std::vector<DrawCall> result;
        for (const DrawCall &c : calls) {
            if (c.kind == kind)
                result.push_back(c);
        }
        return result;
    }

    // Everything between drawBegin and drawEnd.
    std::size_t primitiveCount() const { return calls.size() < 2 ? 0 : calls.size() - 2; }

protected:
    // The page size goes into a and b, with x and y left at 0.
    void drawBegin(double w, double h) override { calls.push_back(DrawCall(DrawCall::Begin, 0, 0, w, h)); }
    void drawEnd() override { calls.push_back(DrawCall(DrawCall::End)); }
    void drawLine(double x, double y, double w, double h) override
    {
        calls.push_back(DrawCall(DrawCall::Line, x, y, w, h));
    }
    void drawBox(double x, double y, double w, double h) override
    {
        calls.push_back(DrawCall(DrawCall::Box, x, y, w, h));
    }
    void drawText(double x, double y, double size, const std::string &text, brekode::HAlign halign) override
    {
        // Size, text and alignment have no constructor parameter and are filled in before the copy
        // is stored.
        DrawCall c(DrawCall::Text, x, y);
        c.size = size;
        c.text = text;
        c.halign = halign;
        calls.push_back(c);
    }
    void drawRing(double x, double y, double r, double w) override
    {
        calls.push_back(DrawCall(DrawCall::Ring, x, y, r, w));
    }
    void drawHexagon(double x, double y, double h) override
    {
        calls.push_back(DrawCall(DrawCall::Hexagon, x, y, h));
    }
};

inline RecordingRenderer record(const brekode::Barcode &barcode)
{
    RecordingRenderer r;
    barcode.render(r);
    return r;
}
