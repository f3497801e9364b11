#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Colour.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The lucky-spin wheel: equal pieces, each with a label, a colour and a weight, under a
// pointer at the top. Spin picks a piece by weight on the gameplay random stream
// (weight 0 is never picked) and turns the wheel on real time until that piece stops
// under the pointer, then calls onEnd with its index. The wheel opens and closes with a
// scale pop. Drawn in the widget's rectangle (the wheel is its inscribed disc).
class PickerWheel : public Widget {
public:
	struct Piece {
		std::string label;
		Colour colour;
		float weight = 1.f;
	};

	// Replaces the pieces and shows piece 0 under the pointer.
	void SetData(std::vector<Piece> pieces);
	// Changes labels, colours and weights in place (same count), keeping the angle;
	// a different count acts as SetData.
	void UpdateData(std::vector<Piece> pieces);
	const std::vector<Piece> &Pieces() const { return pieces; }
	void SetNotifText(std::string text) { notifText = std::move(text); }
	const std::string &NotifText() const { return notifText; }

	// Starts a spin; false (and no callback) while spinning, with no pieces or when every
	// weight is 0. onStart runs at once, onEnd(index) when the wheel stops.
	bool Spin(std::function<void()> onStart, std::function<void(int)> onEnd);
	bool IsSpinning() const { return spinning; }
	// Turns the wheel at once so that piece index sits under the pointer.
	void UpdateDisplay(int index);
	// The piece under the pointer at the current angle.
	int IndexAtPointer() const;
	// Wheel angle in degrees, clockwise on screen.
	float Angle() const { return angle; }
	void SetSpinDuration(float seconds);

	void PlayOpen();
	void PlayClose(std::function<void()> onClosed = {});
	bool IsOpen() const { return open; }

protected:
	bool WantsUiUpdate() const override { return true; }
	void UiUpdate(const FrameTime &time) override;
	void Draw(UiDrawContext &ctx) override;

private:
	float PieceDegrees() const;
	// The angle that puts the centre of piece index under the pointer, in 0..360.
	float AngleFor(int index) const;

	std::vector<Piece> pieces;
	std::string notifText;
	float angle = 0.f;
	bool spinning = false;
	float spinFrom = 0.f;
	float spinTo = 0.f;
	Micros spinTime = 0;
	Micros spinDuration = 4'000'000;
	int spinResult = -1;
	std::function<void(int)> onSpinEnd;

	bool open = true;
	bool popping = false;
	Micros popTime = 0;
	std::function<void()> onClosed;
};

} // namespace engine
