#pragma once

#include "engine/ui/Widget.h"

namespace engine {

enum class LayoutKind : uint8_t { Row, Column, Grid };

struct LayoutPadding {
	float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
};

// Arranges the active children of its object in a row, a column or a grid, in sibling
// order, at each layout: rows and columns keep each child's size delta as its size,
// grids give every child the cell size. The block sits by alignment (0 start, 0.5
// centre, 1 end, per axis) inside the padding. Lives on lists, strips and page dots.
class LayoutGroup : public Widget {
public:
	LayoutKind Kind() const { return kind; }
	void SetKind(LayoutKind k);
	Vec2 Spacing() const { return spacing; }
	void SetSpacing(Vec2 s);
	const LayoutPadding &Padding() const { return padding; }
	void SetPadding(LayoutPadding p);
	Vec2 Alignment() const { return alignment; }
	void SetAlignment(Vec2 a);
	Vec2 CellSize() const { return cellSize; }
	void SetCellSize(Vec2 c);
	// Grid columns; 0 fits as many as the width holds.
	int Columns() const { return columns; }
	void SetColumns(int n);
	// Grows the object along the flow (rows: width, columns and grids: height) to hold its
	// children, as scroll contents need.
	bool FitContent() const { return fitContent; }
	void SetFitContent(bool on);

private:
	friend class UiSystem;

	LayoutKind kind = LayoutKind::Column;
	Vec2 spacing;
	LayoutPadding padding;
	Vec2 alignment;
	Vec2 cellSize{100.f, 100.f};
	int columns = 0;
	bool fitContent = false;
};

} // namespace engine
