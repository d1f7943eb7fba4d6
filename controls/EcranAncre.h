#pragma once
// A screen docked in the main window. One form at a time lends its panels to a host; when the screen
// leaves, the panels go back to the form, which waits among the open forms until the next docking
// (or the idle time) frees it. The screen declares its panels and what it does around each step; the
// base owns the form, the host, the host's size watch, the open-forms bookkeeping and the view it
// gives the shell.
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/TableVues.h"
#include "controls/VclPanel.h"
#include "recordstore/TablesModifiees.h"

namespace tvl {

// The watch of a docked screen's tables. It never moves with the screen: its callback holds the
// screen's address, and a screen is only moved before it first docks.
struct SuiviTablesEcran {
    int Ticket = 0;
    std::unique_ptr<QObject> Contexte; // a refresh waiting in the event loop goes with it
    bool Demandee = false;

    SuiviTablesEcran() = default;
    SuiviTablesEcran(SuiviTablesEcran&&) noexcept {}
    SuiviTablesEcran& operator=(SuiviTablesEcran&&) noexcept {
        Cesser();
        return *this;
    }
    ~SuiviTablesEcran() { Cesser(); }
    void Cesser() {
        if (Ticket != 0) CesserSuiviTables(Ticket);
        Ticket = 0;
        Contexte.reset();
        Demandee = false;
    }
};

template <class Fiche>
class TEcranAncre {
public:
    using Entree = std::function<void(Fiche& fiche, QWidget* hote, int32_t argument)>;
    using Etape = std::function<void(Fiche& fiche)>;

    TEcranAncre() = default;
    explicit TEcranAncre(Fiche** publique, bool* afficheePublique = nullptr)
        : Publique(publique), AfficheePublique(afficheePublique) {}

    // --- The declaration; every hook may stay empty.
    // The panels lent to the host, moved in this order.
    std::vector<TVyxPanel* Fiche::*> Panneaux;
    // Widgets of any kind lent after them (a member of the form, `&Fiche::Liste`), moved and shown as
    // plain widgets whatever the flags below say.
    std::vector<std::function<QWidget*(Fiche&)>> PanneauxQt;
    // The panels change parent as plain widgets: the old parent is not realigned.
    bool ParentQt = false;
    // The panels are hidden while they move in, and shown once SurPoser has run.
    bool Masquer = false;
    // On leaving, the panels are hidden before they move back, and shown again in the form.
    bool MasquerAuRetour = false;
    bool MontrerAuRetour = false;
    // Hiding and showing them go to the widget alone: the parent is not asked to realign.
    bool VisibiliteQt = false;
    // Some screens dock without a host (their panels then have no parent).
    bool HoteFacultatif = false;
    // The host's resizes lay the screen out again.
    bool SuivreTailleHote = false;
    // Variable that other code reads the form through; the base keeps it equal to the form.
    Fiche** Publique = nullptr;
    // Flag that other code reads the docking through; the base keeps it equal to Affichee().
    bool* AfficheePublique = nullptr;
    // The form left among the open forms is taken back at the next docking instead of freed; only a
    // new form goes through Creer and SurCreer.
    bool Reprendre = false;
    std::function<Fiche*()> Creer;  // needed when the form has no default constructor
    Entree SurCreer;                // the new form, before its panels move
    Entree SurPoser;                // the panels in the host, before they show
    Entree SurAfficher;             // the panels shown
    Etape SurRetirer;               // leaving: still docked, nothing moved yet
    Etape SurDetacher;              // no longer docked, the panels still in the host
    Etape SurRendre;                // the panels back in the form, not yet among the open forms
    // Hote() still gives the host that the screen leaves in SurDetacher and SurRendre.
    std::function<void(Fiche&, QWidget* hote)> SurRedimensionner;  // only while docked
    std::function<void(Fiche&, int32_t)> SurActualiser;  // only while docked
    // The tags of the tables the screen shows: while docked, a change to one of them, whoever makes
    // it (this screen, another, an import, another station), refreshes it once after the outermost
    // update bracket has closed and the event that made it has returned.
    std::vector<std::string> TablesSuivies;

    // --- The steps, one verb each, the same in every screen.
    // False when already docked, or without a host that the screen needs.
    bool Afficher(QWidget* hote, int32_t argument = 0) {
        if (affichee_ || (!hote && !HoteFacultatif)) return false;
        Fiche* f = Reprendre ? fiche_.data() : nullptr;
        if (f) DesinscrireFicheOuverte(f);
        else LibererGardee();
        Marquer(true);
        hote_ = hote;
        if (hote) {
            // A host destroyed under the screen takes the lent panels with it: the screen is no longer
            // docked, and its form, short of its panels, goes too, as at the module end.
            garde_ = std::make_unique<QObject>();
            QObject::connect(hote, &QObject::destroyed, garde_.get(), [this] { HoteDetruit(); });
        }
        if (SuivreTailleHote && hote) {
            if (!suivi_) suivi_ = std::make_unique<SuiviTailleHote>([this] { Redimensionner(); });
            hote->installEventFilter(suivi_.get());
        }
        if (!f) {
            f = Creer ? Creer() : NouvelleFiche();
            Retenir(f);
            if (SurCreer) SurCreer(*f, hote, argument);
        }
        PourChaquePanneau(*f, [&](QWidget* p, bool qt) {
            if (Masquer) Montrer(p, qt, false);
            Deplacer(p, qt, hote);
        });
        if (SurPoser) SurPoser(*f, hote, argument);
        if (Masquer) PourChaquePanneau(*f, [&](QWidget* p, bool qt) { Montrer(p, qt, true); });
        if (SurAfficher) SurAfficher(*f, hote, argument);
        Suivre();
        return true;
    }

    // False when not docked.
    bool Retirer() {
        if (!affichee_) return false;
        Fiche* f = fiche_.data();
        if (f && SurRetirer) SurRetirer(*f);
        CesserSuivi();
        Marquer(false);
        garde_.reset();
        if (hote_ && suivi_) hote_->removeEventFilter(suivi_.get());
        if (f) {
            if (SurDetacher) SurDetacher(*f);
            PourChaquePanneau(*f, [&](QWidget* p, bool qt) {
                if (MasquerAuRetour) Montrer(p, qt, false);
                Deplacer(p, qt, f);
                if (MontrerAuRetour) Montrer(p, qt, true);
            });
            if (SurRendre) SurRendre(*f);
            InscrireFicheOuverte(static_cast<QWidget*>(f), [this, f] {
                if (fiche_.data() == f) fiche_ = nullptr;
                if (Publique && *Publique == f) *Publique = nullptr;
            });
        }
        hote_ = nullptr;
        return true;
    }

    void Redimensionner() {
        if (affichee_ && fiche_ && SurRedimensionner) SurRedimensionner(*fiche_, hote_.data());
    }
    void Actualiser(int32_t argument = 0) {
        if (affichee_ && fiche_ && SurActualiser) SurActualiser(*fiche_, argument);
    }

    // Module end: the screen leaves, and its form, kept or not, is freed.
    void Finaliser() {
        Retirer();
        LibererGardee();
        suivi_.reset();
    }

    // Module end of a screen whose host may already be gone: the form is freed where it stands, the
    // panels a host still holds going with the host.
    void Abandonner() {
        CesserSuivi();
        garde_.reset();
        if (hote_ && suivi_) hote_->removeEventFilter(suivi_.get());
        Marquer(false);
        hote_ = nullptr;
        LibererGardee();
        suivi_.reset();
    }

    // What the shell calls for this screen.
    TVueCoquille Vue() {
        TVueCoquille v;
        v.Activer = [this](QWidget* hote, int32_t argument) { Afficher(hote, argument); };
        v.Desactiver = [this] { Retirer(); };
        v.Actualiser = [this](int32_t argument) { Actualiser(argument); };
        v.Redimensionner = [this] { Redimensionner(); };
        return v;
    }

    bool Affichee() const { return affichee_; }
    // The form while docked, else null.
    Fiche* FicheAffichee() const { return affichee_ ? fiche_.data() : nullptr; }
    // The form, docked or kept among the open forms.
    Fiche* FicheCourante() const { return fiche_.data(); }
    QWidget* Hote() const { return hote_.data(); }

private:
    void HoteDetruit() {
        if (!affichee_) return;
        CesserSuivi();
        Marquer(false);
        hote_ = nullptr;
        LibererGardee();
        // the connection's own object cannot go while its signal runs
        garde_.release()->deleteLater();
    }
    void Suivre() {
        if (TablesSuivies.empty() || suiviTables_.Ticket != 0) return;
        suiviTables_.Contexte = std::make_unique<QObject>();
        suiviTables_.Ticket = SuivreTablesModifiees([this](const std::set<std::string>& tags) {
            bool touchee = false;
            for (const std::string& t : TablesSuivies) touchee = touchee || tags.count(t) != 0;
            // the screen's own handlers may still be running: the refresh waits for the event loop
            if (!touchee || suiviTables_.Demandee) return;
            suiviTables_.Demandee = true;
            QTimer::singleShot(0, suiviTables_.Contexte.get(), [this] {
                suiviTables_.Demandee = false;
                Actualiser(0);
            });
        });
    }
    void CesserSuivi() { suiviTables_.Cesser(); }
    static Fiche* NouvelleFiche() {
        if constexpr (std::is_default_constructible_v<Fiche>) return new Fiche();
        else return nullptr;
    }
    void Marquer(bool affichee) {
        affichee_ = affichee;
        if (AfficheePublique) *AfficheePublique = affichee;
    }
    void Retenir(Fiche* f) {
        fiche_ = f;
        if (Publique) *Publique = f;
    }
    void LibererGardee() {
        Fiche* f = fiche_.data();
        if (f) {
            DesinscrireFicheOuverte(f);
            delete f;
        }
        if (Publique) *Publique = nullptr;
        fiche_ = nullptr;
    }
    template <class Faire>
    void PourChaquePanneau(Fiche& f, Faire faire) {
        for (TVyxPanel* Fiche::*m : Panneaux) faire(f.*m, false);
        for (const std::function<QWidget*(Fiche&)>& w : PanneauxQt) faire(w(f), true);
    }
    void Montrer(QWidget* p, bool qt, bool visible) {
        if (qt || VisibiliteQt) p->setVisible(visible);
        else static_cast<TVyxPanel*>(p)->SetVisible(visible);
    }
    void Deplacer(QWidget* p, bool qt, QWidget* parent) {
        if (qt || ParentQt) p->setParent(parent);
        else static_cast<TVyxPanel*>(p)->SetParent(parent);
    }

    QPointer<Fiche> fiche_;
    QPointer<QWidget> hote_;
    bool affichee_ = false;
    std::unique_ptr<SuiviTailleHote> suivi_;
    std::unique_ptr<QObject> garde_;
    SuiviTablesEcran suiviTables_;
};

} // namespace tvl
