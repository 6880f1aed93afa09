// Pieces of a page drawn at one zoom, made off the window's thread and kept
// within a memory budget, so that a repaint only copies what is already made.
#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QThread>
#include <QWaitCondition>

#include <deque>
#include <memory>

namespace drawview {

class DrawingDocument;

// Edge of a square tile in device pixels.
inline constexpr int kTileSize = 256;

struct TileKey {
    int page = 0;
    qint64 zoom = 0;  // device pixels per point x 1e4, rounded
    int column = 0;
    int row = 0;
    friend bool operator==(const TileKey &, const TileKey &) = default;
};
inline size_t qHash(const TileKey &key, size_t seed = 0) {
    return qHashMulti(seed, key.page, key.zoom, key.column, key.row);
}

// Renders queued tiles on its own thread, newest request first; a request
// list given again replaces the one waiting, so tiles scrolled past are dropped.
class TileRenderer : public QThread {
    Q_OBJECT
public:
    struct Job {
        TileKey key;
        QSize scaledPage;
        QRect clip;
    };
    explicit TileRenderer(std::shared_ptr<const DrawingDocument> document, QObject *parent = nullptr);
    ~TileRenderer() override;

    void Replace(std::deque<Job> jobs);
    void Stop();

signals:
    void TileReady(drawview::TileKey key, QImage image);

protected:
    void run() override;

private:
    std::shared_ptr<const DrawingDocument> document_;
    QMutex mutex_;
    QWaitCondition wake_;
    std::deque<Job> jobs_;
    bool stop_ = false;
};

class TileCache : public QObject {
    Q_OBJECT
public:
    // budgetBytes bounds the tiles kept; the view's visible tiles always fit.
    TileCache(std::shared_ptr<const DrawingDocument> document, qint64 budgetBytes, QObject *parent = nullptr);
    ~TileCache() override;

    const QImage *Find(const TileKey &key) const { return cache_.object(key); }
    // Asks for the tiles not yet made, in the order given (the centre first).
    void Want(const std::deque<TileRenderer::Job> &jobs);
    qint64 BytesHeld() const { return qint64(cache_.totalCost()) * 1024; }
    qint64 BudgetBytes() const { return qint64(cache_.maxCost()) * 1024; }
    int TilesHeld() const { return cache_.count(); }

signals:
    void TileArrived(drawview::TileKey key);

private:
    void Arrived(drawview::TileKey key, QImage image);
    QCache<TileKey, QImage> cache_;
    TileRenderer renderer_;
};

}  // namespace drawview

Q_DECLARE_METATYPE(drawview::TileKey)
