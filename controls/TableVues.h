#pragma once
// A screen that shows one of several registered views in its host: the views' routines by number,
// which are registered, and which have been activated and not deactivated since. Numbers run from
// 1 to N - 1; 0 is "none". The view shown last through Afficher is the current one, kept when
// every view closes, so that the next opening of the screen shows it again.
#include <QEvent>
#include <QObject>
#include <array>
#include <cstddef>
#include <functional>
#include <utility>

#include "controls/VueCoquille.h"

namespace tvl {

// What a close, a refresh or a layout of a view reaches.
enum class PorteeVues {
    // The views this table activated and has not deactivated since.
    Activees,
    // Every registered view, whoever opened it: pages that other routines of the screen open too.
    Inscrites,
};

// From the page asked (the first one when out of range), the first of `nombre` pages that is
// visible, going round after the last; -1 when none is.
inline int PageVisibleCyclique(int demandee, int nombre, const std::function<bool(int page)>& visible) {
    int page = demandee >= 0 && demandee < nombre ? demandee : 0;
    for (int n = 0; n < nombre; ++n, page = (page + 1) % nombre)
        if (visible(page)) return page;
    return -1;
}

template <int N>
class TTableVues {
public:
    TTableVues() = default;
    explicit TTableVues(PorteeVues portee) : portee_(portee) {}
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
        return Echanger(m, std::move(vue));
    }
    // As Remplacer, but the view given back is not deactivated, and the new one counts as not
    // activated: for a guard that gives a view back while the screen still shows what the test left
    // there, and for a page whose second registration of a number takes the first one's place.
    TVueCoquille Echanger(int m, TVueCoquille vue) {
        if (m <= 0 || m >= N) return {};
        TVueCoquille ancienne = inscrites_[size_t(m)] ? std::move(vues_[size_t(m)]) : TVueCoquille{};
        actives_[size_t(m)] = false;
        inscrites_[size_t(m)] = bool(vue.Activer);
        vues_[size_t(m)] = inscrites_[size_t(m)] ? std::move(vue) : Attente(m);
        return ancienne;
    }
    bool Inscrite(int m) const { return m > 0 && m < N && inscrites_[size_t(m)]; }
    bool Active(int m) const { return m > 0 && m < N && actives_[size_t(m)]; }
    // The entry of view (page) m; the neutral view out of range.
    const TVueCoquille& Page(int m) const { return m > 0 && m < N ? vues_[size_t(m)] : VueNeutre(); }
    // The argument m opens with, without closing it.
    void DefinirArgument(int m, int32_t argument) {
        if (m > 0 && m < N) vues_[size_t(m)].Argument = argument;
    }
    void Activer(int m, QWidget* hote, int32_t argument) {
        if (!Tenue(m)) return;
        actives_[size_t(m)] = true;
        if (vues_[size_t(m)].Activer) vues_[size_t(m)].Activer(hote, argument);
    }
    void Desactiver(int m) {
        if (!Atteinte(m)) return;
        actives_[size_t(m)] = false;
        if (vues_[size_t(m)].Desactiver) vues_[size_t(m)].Desactiver();
    }
    // Every view but m deactivated, in their order.
    void DesactiverSauf(int m) {
        for (int autre = 1; autre < N; ++autre)
            if (autre != m) Desactiver(autre);
    }
    void Actualiser(int m, int32_t argument) {
        if (Atteinte(m) && vues_[size_t(m)].Actualiser) vues_[size_t(m)].Actualiser(argument);
    }
    void Redimensionner(int m) {
        if (Atteinte(m) && vues_[size_t(m)].Redimensionner) vues_[size_t(m)].Redimensionner();
    }
    int Courante() const { return courante_; }
    // The current view while this table keeps it active, else 0: what a screen shows now.
    int Montree() const { return Active(courante_) ? courante_ : 0; }
    // Another view than the current one: the others deactivated first. Then m, current, activated
    // in the host with its entry's argument; the current one again is only activated again.
    void Afficher(int m, QWidget* hote) {
        if (m <= 0 || m >= N) return;
        if (m != courante_) DesactiverSauf(m);
        courante_ = m;
        Activer(m, hote, vues_[size_t(m)].Argument);
    }
    // For a screen that keeps its shown view in a variable of its own (0 none): nothing when m is
    // shown already with that argument; else every other view deactivated and, when m is
    // registered, `montree` set to m before m is activated with the argument, so that the view sees
    // itself shown; 0 otherwise.
    void Basculer(int& montree, int m, int32_t argument, QWidget* hote) {
        if (m < 0 || m >= N) return;
        if (m == montree && m != 0 && argument == vues_[size_t(m)].Argument && Active(m)) return;
        DesactiverSauf(m);
        montree = 0;
        if (m == 0 || !Inscrite(m)) return;
        DefinirArgument(m, argument);
        montree = m;
        Activer(m, hote, argument);
    }
    // Every view deactivated; the current one stays known for the next opening.
    void FermerTout() { DesactiverSauf(0); }
    // Every view deactivated and none current.
    void Masquer() {
        FermerTout();
        courante_ = 0;
    }
    void ActualiserCourante(int32_t argument) { Actualiser(courante_, argument); }
    void RedimensionnerCourante() { Redimensionner(courante_); }
    // Every view this table reaches refreshed or laid out, for the screens whose views stay open
    // side by side: from 1 to N - 1, or the numbers of ordre in that order (a number twice once).
    void ActualiserToutes(int32_t argument) { Parcourir(nullptr, 0, [this, argument](int m) { Actualiser(m, argument); }); }
    template <size_t K>
    void ActualiserToutes(int32_t argument, const int (&ordre)[K]) {
        Parcourir(ordre, K, [this, argument](int m) { Actualiser(m, argument); });
    }
    void RedimensionnerToutes() { Parcourir(nullptr, 0, [this](int m) { Redimensionner(m); }); }
    template <size_t K>
    void RedimensionnerToutes(const int (&ordre)[K]) {
        Parcourir(ordre, K, [this](int m) { Redimensionner(m); });
    }
    // Every view deactivated in the order given, the current one kept.
    template <size_t K>
    void FermerTout(const int (&ordre)[K]) {
        Parcourir(ordre, K, [this](int m) { Desactiver(m); });
    }
    // The view of the numbers nobody registered (a waiting screen): it opens, closes, refreshes and
    // lays out as a registered one, while Inscrite stays false until a screen registers there.
    void DefinirAttente(std::function<TVueCoquille(int m)> attente) {
        attente_ = std::move(attente);
        for (int m = 1; m < N; ++m)
            if (!inscrites_[size_t(m)]) vues_[size_t(m)] = Attente(m);
    }
    // Every entry forgotten, none current; nothing is deactivated.
    void Vider() {
        vues_ = {};
        inscrites_ = {};
        actives_ = {};
        courante_ = 0;
        for (int m = 1; m < N; ++m) vues_[size_t(m)] = Attente(m);
    }

private:
    template <class F>
    void Parcourir(const int* ordre, size_t n, F faire) {
        if (!ordre) {
            for (int m = 1; m < N; ++m) faire(m);
            return;
        }
        std::array<bool, N> faits{};
        for (size_t i = 0; i < n; ++i)
            if (const int m = ordre[i]; m > 0 && m < N && !faits[size_t(m)]) {
                faits[size_t(m)] = true;
                faire(m);
            }
    }
    TVueCoquille Attente(int m) const { return attente_ ? attente_(m) : TVueCoquille{}; }
    // Registered, or held by the waiting view.
    bool Tenue(int m) const { return Inscrite(m) || (attente_ && m > 0 && m < N); }
    bool Atteinte(int m) const { return portee_ == PorteeVues::Inscrites ? Tenue(m) : Active(m); }

    PorteeVues portee_ = PorteeVues::Activees;
    int courante_ = 0;
    std::array<TVueCoquille, N> vues_;
    std::array<bool, N> inscrites_{};
    std::array<bool, N> actives_{};
    std::function<TVueCoquille(int m)> attente_;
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
