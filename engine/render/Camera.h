#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// An orthographic camera over the design screen. It sees the objects whose layer is in its culling mask;
// cameras draw in order of depth, lowest first.
class Camera : public Component {
  public:
    Camera();
    ~Camera() override;

    // The enabled camera tagged "MainCamera"; without one, the enabled camera of lowest depth (or nullptr).
    static Camera* main();
    // Enabled cameras on active objects, by depth (ties in creation order).
    static std::vector<Camera*> allCameras();
    // The camera that draws `layer`: the main camera when it does, else the first of allCameras that does.
    static Camera* FindCameraForLayer(int layer);

    bool orthographic() const { return orthographic_; }
    void set_orthographic(bool v) { orthographic_ = v; }
    // Half the height of the view in world units (640 shows the design screen 1:1).
    float orthographicSize() const { return orthographicSize_; }
    void set_orthographicSize(float v) { orthographicSize_ = v; }
    // Bit i set: objects on layer i are drawn (and hit-tested) by this camera.
    int cullingMask() const { return cullingMask_; }
    void set_cullingMask(int mask) { cullingMask_ = mask; }
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1; }
    float depth() const { return depth_; }
    void set_depth(float d) { depth_ = d; }
    // Fills the screen before the lowest camera draws.
    Color backgroundColor() const { return backgroundColor_; }
    void set_backgroundColor(Color c) { backgroundColor_ = c; }

    static constexpr float pixelWidth() { return 720.f; }
    static constexpr float pixelHeight() { return 1280.f; }
    static constexpr float aspect() { return 720.f / 1280.f; }

    // Screen points are pixels of the design screen (origin bottom left); viewport points run 0..1.
    // The z of a screen or viewport point is the distance in front of the camera: world z = camera z + z.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    static Vector3 ScreenToViewportPoint(Vector3 screen);
    static Vector3 ViewportToScreenPoint(Vector3 viewport);
    // World units per screen pixel.
    float unitsPerPixel() const { return orthographicSize_ * 2.f / pixelHeight(); }

  private:
    bool orthographic_ = true;
    float orthographicSize_ = 640.f;
    int cullingMask_ = -1;
    float depth_ = 0;
    Color backgroundColor_{0.12f, 0.1f, 0.16f, 1};
    uint64_t serial_ = 0;
    static inline uint64_t nextSerial_ = 1;
    static std::vector<Camera*>& Registry();  // the current engine's cameras
};

}  // namespace eng
