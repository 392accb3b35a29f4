#pragma once

#include <QImage>
#include <QSGRenderNode>

class QQuickWindow;

// Shows an image under the software renderer. Qt's own node resamples it in every frame; this one moves an image that
// is neither scaled nor turned to the nearest whole pixel and copies it there, which is sharper and many times faster.
class BlitNode : public QSGRenderNode {
public:
    BlitNode(QQuickWindow& window, QImage image, const QRectF& area);

    void render(const RenderState* state) override;
    RenderingFlags flags() const override;
    QRectF rect() const override { return area_; }

private:
    QQuickWindow& window_;
    QImage image_;
    QRectF area_;
};
