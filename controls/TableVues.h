#pragma once
// A screen that shows one of several registered views in its host: the views' routines by number,
// which are registered, and which have been activated and not deactivated since. Numbers run from
// 1 to N - 1; 0 is "none".
#include <QEvent>
#include <QObject>
#include <array>
#include <cstddef>
#include <functional>
#include <utility>

#include "controls/RegistreCoquille.h"

namespace tvl {

template <int N>
class TTableVues {
public:
    // False for 0, a number out of range or one already registered.
    bool Inscrire(int m, TVueCoquille vue) {
        if (m <= 0 || m >= N || inscrites_[size_t(m)]) return false;
        vues_[size_t(m)] = std::move(vue);
        inscrites_[size_t(m)] = true;
        return true;
    }
    // Puts another view in m, deactivated, and gives back the one it held; a view without Activer
    // leaves m free. Tests watch a screen's switching this way once its numbers are taken.
    TVueCoquille Remplacer(int m, TVueCoquille vue) {
        if (m <= 0 || m >= N) return {};
        Desactiver(m);
        TVueCoquille ancienne = inscrites_[size_t(m)] ? std::move(vues_[size_t(m)]) : TVueCoquille{};
        inscrites_[size_t(m)] = bool(vue.Activer);
        vues_[size_t(m)] = std::move(vue);
        return ancienne;
    }
    bool Inscrite(int m) const { return m > 0 && m < N && inscrites_[size_t(m)]; }
    bool Active(int m) const { return m > 0 && m < N && actives_[size_t(m)]; }
    void Activer(int m, QWidget* hote, int32_t argument) {
        if (!Inscrite(m)) return;
        actives_[size_t(m)] = true;
        if (vues_[size_t(m)].Activer) vues_[size_t(m)].Activer(hote, argument);
    }
    void Desactiver(int m) {
        if (!Active(m)) return;
        actives_[size_t(m)] = false;
        if (vues_[size_t(m)].Desactiver) vues_[size_t(m)].Desactiver();
    }
    // Every view but m deactivated, in their order.
    void DesactiverSauf(int m) {
        for (int autre = 1; autre < N; ++autre)
            if (autre != m) Desactiver(autre);
    }
    void Actualiser(int m, int32_t argument) {
        if (Active(m) && vues_[size_t(m)].Actualiser) vues_[size_t(m)].Actualiser(argument);
    }
    void Redimensionner(int m) {
        if (Active(m) && vues_[size_t(m)].Redimensionner) vues_[size_t(m)].Redimensionner();
    }
    void Vider() {
        vues_ = {};
        inscrites_ = {};
        actives_ = {};
    }

private:
    std::array<TVueCoquille, N> vues_;
    std::array<bool, N> inscrites_{};
    std::array<bool, N> actives_{};
};

// Follows a host's size: each resize calls the screen's layout routine.
class SuiviTailleHote : public QObject {
public:
    explicit SuiviTailleHote(std::function<void()> disposer) : disposer_(std::move(disposer)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize && disposer_) disposer_();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> disposer_;
};

} // namespace tvl
