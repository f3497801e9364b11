/*
 * Checks real pixels drawn by the software backend, once through a PNG screenshot of a headless
 * scene and once by reading the backend's image directly. Shapes get distinct flat colours and are
 * sampled well inside their edges, so exact comparison is not upset by edge smoothing. Sample
 * positions follow from the camera: the view is 10 units high, which gives the pixels per unit for
 * each image size.
 */
#include "engine/render/SoftwareImageBackend.h"

#include "engine/render/Shapes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "support/RenderScene.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>

namespace {

using engine::ShapeKind;
using engine::SpriteRenderer;
using Rgba = std::array<int, 4>;

// Pixels read back from a PNG file, whatever format the loader picked.
class PngImage {
public:
	// A failed load or conversion leaves the surface null. Loaded() has to be checked before the
	// size or a pixel is read, as those use the surface without a test.
	explicit PngImage(const std::string &path)
	{
		if(SDL_Surface *loaded = IMG_Load(path.c_str()))
		{
			// RGBA32 puts the bytes in memory as red, green, blue, alpha on any byte order, which
			// At() relies on. The conversion returns a new surface, so the loaded one is freed
			// separately.
			surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
			SDL_FreeSurface(loaded);
		}
	}
	~PngImage()
	{
		if(surface)
			SDL_FreeSurface(surface);
	}
	// The destructor frees the surface, so a copy would free it a second time.
	PngImage(const PngImage &) = delete;
	PngImage &operator=(const PngImage &) = delete;

	bool Loaded() const { return surface != nullptr; }
	int Width() const { return surface->w; }
	int Height() const { return surface->h; }
	Rgba At(int x, int y) const
	{
		// Rows are stepped by pitch, the row length in bytes, because SDL may pad a row beyond
		// width * 4.
		const auto *p = static_cast<const uint8_t *>(surface->pixels) + y * surface->pitch + x * 4;
		return {p[0], p[1], p[2], p[3]};
	}

private:
	SDL_Surface *surface = nullptr;
};

Rgba At(const std::vector<uint8_t> &rgba, int width, int x, int y)
{
	// Rows are packed without padding: at width 108, pixel (10, 10) starts at byte (10 * 108 + 10)
	// * 4 = 4360.
	const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
	return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

SpriteRenderer &AddShape(test::RenderScene &scene, ShapeKind kind, engine::Vec2 at, engine::Colour colour)
{
	auto &sprite = scene.Create("shape", at).AddComponent<SpriteRenderer>();
	sprite.SetShape(kind, {1.5f, 1.5f});
	sprite.SetColour(colour);
	return sprite;
}

TEST(SoftwareImageBackend, ScreenshotOfAHeadlessSceneHasItsShapesTextAndScreenItems)
{
	test::RenderScene scene;
	AddShape(scene, ShapeKind::Rect, {-2.f, 2.f}, engine::Colour::Rgb(230, 20, 20));
	AddShape(scene, ShapeKind::Disc, {2.f, -2.f}, engine::Colour::Rgb(20, 210, 40));
	scene.Create("score", {0.f, 3.5f}).AddComponent<engine::TextRenderer>("Score 42", 0.8f);
	scene.render.RegisterScreenDrawer(1, [](engine::DrawList &list, engine::Vec2) {
		list.Begin({5, 0, 0}, engine::DrawSpace::Screen);
		engine::ShapeDesc panel;
		panel.size = {120.f, 120.f};
		// A pivot of (0, 0) puts the shape's top left corner at the given place. The panel covers
		// x 40 to 160 and y 1700 to 1820, and the sample at (100, 1760) is its centre.
		panel.pivot = {0.f, 0.f};
		engine::Affine2D at;
		at.tx = 40.f;
		at.ty = 1700.f;
		engine::TessellateShape(list, panel, at, engine::Colour::Rgb(30, 40, 220));
	});
	scene.render.SetClearColour(engine::Colour::Rgb(10, 10, 10));
	scene.Step();

	const std::string path = ::testing::TempDir() + "squadfall_screenshot_test.png";
	// A file left by an earlier run could otherwise pass for the new screenshot.
	std::filesystem::remove(path);
	ASSERT_TRUE(engine::RenderScreenshot(scene.engine, path));
	const PngImage image(path);
	ASSERT_TRUE(image.Loaded()) << IMG_GetError();
	ASSERT_EQ(image.Width(), 1080);
	ASSERT_EQ(image.Height(), 1920);

	// World (x, y) lands at ((x + 2.8125) * 192, (5 - y) * 192).
	EXPECT_EQ(image.At(156, 576), (Rgba{230, 20, 20, 255}));
	EXPECT_EQ(image.At(924, 1344), (Rgba{20, 210, 40, 255}));
	EXPECT_EQ(image.At(100, 1760), (Rgba{30, 40, 220, 255}));
	EXPECT_EQ(image.At(540, 1000), (Rgba{10, 10, 10, 255}));
	int bright = 0;
	for(int y = 230; y < 350; ++y)
		for(int x = 240; x < 840; ++x)
		{
			const Rgba p = image.At(x, y);
			// All three channels must be high, which rules out the coloured shapes and the dark
			// background. The scanned area surrounds the text's centre at (540, 288).
			bright += p[0] > 200 && p[1] > 200 && p[2] > 200;
		}
	EXPECT_GT(bright, 500) << "the text was not drawn";
	std::filesystem::remove(path);
}

TEST(SoftwareImageBackend, GeneratedTexturesAndRenderedIconsReachTheImage)
{
	auto backend = std::make_unique<engine::SoftwareImageBackend>(108, 192);
	// The reference is taken before the move and stays valid, because moving the unique_ptr hands
	// over ownership without moving the backend itself.
	engine::SoftwareImageBackend &image = *backend;
	test::RenderScene scene(std::move(backend));

	engine::GeneratedTexture checker;
	checker.name = "floor_checker";
	checker.width = checker.height = 8;
	// Two cells a side on a floor of 4 units make each cell 2 units, or 38.4 pixels. The floor
	// starts at x = 54 - 38.4 = 15.6, so the centres of the upper cells are near x 34 and 73.
	checker.count = 2;
	checker.primary = engine::Colour::Rgb(255, 0, 0);
	checker.secondary = engine::Colour::Rgb(0, 0, 255);
	const uint32_t checkerId = scene.render.Generate(checker);
	EXPECT_EQ(scene.render.Generate(checker), checkerId) << "the same parameters share a texture";
	auto &floor = scene.Create("floor").AddComponent<SpriteRenderer>();
	floor.SetShape(ShapeKind::Rect, {4.f, 4.f});
	floor.SetTexture(checkerId);

	const uint32_t icon = scene.render.RenderToTexture(16, 16, [](engine::DrawList &list, engine::Vec2 size) {
		list.Begin({}, engine::DrawSpace::Screen);
		engine::ShapeDesc square;
		square.size = size;
		square.pivot = {0.f, 0.f};
		engine::TessellateShape(list, square, {}, engine::Colour::Rgb(0, 255, 0));
	});
	EXPECT_EQ(scene.render.TextureSize(icon), engine::Vec2(16.f, 16.f));
	scene.render.RegisterScreenDrawer(1, [icon](engine::DrawList &list, engine::Vec2) {
		list.Begin({1, 0, 0}, engine::DrawSpace::Screen, icon);
		engine::ShapeDesc slot;
		slot.size = {20.f, 20.f};
		slot.pivot = {0.f, 0.f};
		// White leaves the icon's own green unchanged.
		engine::TessellateShape(list, slot, {}, engine::Colour::White());
	});
	scene.Step();

	const std::vector<uint8_t> pixels = image.ReadPixels();
	ASSERT_EQ(pixels.size(), 108u * 192u * 4u);
	// At 19.2 pixels a unit the floor's top-left cell is red and its top-right cell blue.
	EXPECT_EQ(At(pixels, 108, 34, 76), (Rgba{255, 0, 0, 255}));
	EXPECT_EQ(At(pixels, 108, 73, 76), (Rgba{0, 0, 255, 255}));
	EXPECT_EQ(At(pixels, 108, 10, 10), (Rgba{0, 255, 0, 255}));

	scene.render.ReleaseTexture(icon);
	EXPECT_EQ(scene.render.TextureSize(icon), engine::Vec2());
	// The drawer is still registered and still passes the released id, so this step also shows
	// that a stale id no longer draws the icon.
	scene.Step();
	EXPECT_NE(At(image.ReadPixels(), 108, 10, 10), (Rgba{0, 255, 0, 255}));
}

} // namespace
