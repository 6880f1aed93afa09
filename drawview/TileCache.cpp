/*
 * Passes tile jobs to one rendering thread and brings the images back. Want leaves out the tiles
 * already cached and replaces the waiting queue; run takes jobs from its front, and a queued
 * signal carries the image to Arrived, which stores it on the cache's own thread. The mutex guards
 * only the queue and the stop flag.
 */
#include "drawview/TileCache.h"

#include "drawview/DrawingDocument.h"

namespace drawview {

TileRenderer::TileRenderer(std::shared_ptr<const DrawingDocument> document, QObject *parent)
    : QThread(parent), document_(std::move(document)) {}

TileRenderer::~TileRenderer() { Stop(); }

void TileRenderer::Replace(std::deque<Job> jobs) {
    QMutexLocker lock(&mutex_);
    jobs_ = std::move(jobs);
    wake_.wakeOne();
}

void TileRenderer::Stop() {
    {
        QMutexLocker lock(&mutex_);
        stop_ = true;
        jobs_.clear();
        wake_.wakeOne();
    }
    // Waits with the mutex released, as run needs it to see stop_.
    wait();
}

void TileRenderer::run() {
    for (;;) {
        Job job;
        {
            QMutexLocker lock(&mutex_);
            while (!stop_ && jobs_.empty()) wake_.wait(&mutex_);
            if (stop_) return;
            job = jobs_.front();
            jobs_.pop_front();
        }
        // Rendered without the lock, so Replace need not wait for a tile to finish.
        QImage image = document_->Render(job.key.page, job.scaledPage, job.clip);
        emit TileReady(job.key, std::move(image));
    }
}

TileCache::TileCache(std::shared_ptr<const DrawingDocument> document, qint64 budgetBytes, QObject *parent)
    : QObject(parent), renderer_(std::move(document)) {
    qRegisterMetaType<drawview::TileKey>();
    cache_.setMaxCost(int(budgetBytes / 1024));
    connect(&renderer_, &TileRenderer::TileReady, this, &TileCache::Arrived, Qt::QueuedConnection);
    renderer_.start(QThread::LowPriority);
}

TileCache::~TileCache() { renderer_.Stop(); }

void TileCache::Want(const std::deque<TileRenderer::Job> &jobs) {
    std::deque<TileRenderer::Job> missing;
    for (const TileRenderer::Job &job : jobs)
        if (!cache_.contains(job.key)) missing.push_back(job);
    renderer_.Replace(std::move(missing));
}

void TileCache::Arrived(drawview::TileKey key, QImage image) {
    if (image.isNull()) return;
    // Cost in KiB, plus one so that small images still count: 262144 bytes cost 257.
    const int cost = int(image.sizeInBytes() / 1024) + 1;
    cache_.insert(key, new QImage(std::move(image)), cost);
    emit TileArrived(key);
}

}  // namespace drawview
