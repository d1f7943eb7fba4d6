/*
 * Keeps two page objects, one for absences and one for exemptions, that run the same code over
 * different constant descriptions. Each page docks a form with a row of buttons in its host and
 * shows one registered screen, a mode, in the form's content panel. A click goes through
 * Selectionner to Changer, which closes the other modes and then opens the one asked for. The page
 * does not set the current mode itself after opening: the screen reports it through the
 * DefinirModeCourant functions. The hooks set in Construire tie this to docking and undocking, so
 * InitialiserPagesAbsence has to run before a page is shown.
 */
#include "schoollife/absence/PagesAbsence.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <array>
#include <string>
#include <utility>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "controls/TableVues.h"
#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "dialogs/PanelEleves.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/ModeAcces.h"

namespace tvl {

namespace {

// Size of the arrays indexed by mode number. Slot 0 stands for no mode and stays empty, so a sixth
// mode would need 7 here.
constexpr int kModesMax = 6; // 0 (none) to 5
constexpr int kLargeurPanneauBouton = 28;
constexpr int kHauteurBoutons = 24;

// What tells one page from the other: its names, its buttons and where its content sits.
struct DescriptionPage {
    const char* Fiche;
    const char* Affichage;
    const char* Boutons;
    // The highest mode number, not an array size: loops run from 1 up to and including it, so it
    // must stay below kModesMax.
    int NombreModes;
    std::array<const char*, kModesMax> NomsBoutons;
    std::array<const char*, kModesMax> PanneauxBoutons; // null: the button sits in the buttons panel itself
    std::array<const char*, kModesMax> Bulles;          // null: no hint
    // Position of the content panel in its host, and what is taken off the host's width. On the
    // absence page a host 1000 wide gives a panel at x 5, 985 wide.
    int Gauche, Haut, MargeLargeur;
    // The mode whose screen lays itself out once only, after the page (0: none).
    int ModeUnePasse;
};

// Names, panels and hints are matched by position with the mode numbers, so the three lists must
// keep the same order. Mode 5 has a button but no hint.
const DescriptionPage kDescriptionAbsences{
    "FicheAffichageAbsence",
    "PanelAffichageAbsenceEleve",
    "PanelBoutonsAbsenceEleve",
    5,
    {nullptr, "BtnAffGrilleAbsence", "BtnAffSaisieProf", "BtnAffListeAbsence", "BtnAffCours", "BtnVyxProf"},
    {nullptr, "PanelBtnAffGrilleAbsence", "PanelBtnAffSaisieProf", "PanelBtnAffListeAbsence", "PanelBtnAffCours",
     "PanelBtnVyxProf"},
    {nullptr, "EcnAffAbsenceGrilleAbs", "EcnAffAbsenceProfAbs", "EcnAffAbsenceListeAbs", "EcnAffAbsenceListeCours",
     nullptr},
    5,
    0,
    15,
    kModeListeAbsencesEleve,
};

// No button has a panel of its own here, so MontrerBoutons moves the buttons themselves. With 0 as
// the last value, any exemption screen shown is laid out both before and after the page.
const DescriptionPage kDescriptionDispenses{
    "FicheAffichageDispense",
    "PanelAffichageDispenseEleve",
    "PanelBoutonsDispenseEleve",
    2,
    {nullptr, "BtnAffListeDispense", "BtnAffRecapDispense", nullptr, nullptr, nullptr},
    {},
    {nullptr, "EcnAffDispenseEleveListeAbs", "EcnAffDispenseEleveGrilleAbs", nullptr, nullptr, nullptr},
    5,
    5,
    10,
    0,
};

// The form of either page, built wholly from its description. It knows nothing of modes being open
// or closed: a click only hands the mode number to the callback.
class TFichePageAbsence : public vcl::TForm {
public:
    TFichePageAbsence(const DescriptionPage& d, std::function<void(int mode)> clic) : TForm(nullptr) {
        setObjectName(d.Fiche);
        PanelAffichage = vcl::Child<TVyxPanel>(this, d.Affichage);
        PanelAffichage->SetBevelOuter(TBevelCut::bvNone);
        PanelBoutons = vcl::Child<TVyxPanel>(PanelAffichage, d.Boutons);
        PanelBoutons->SetBevelOuter(TBevelCut::bvNone);
        for (int m = 1; m <= d.NombreModes; ++m) {
            QWidget* parent = PanelBoutons;
            if (d.PanneauxBoutons[size_t(m)]) {
                TVyxPanel* p = vcl::Child<TVyxPanel>(PanelBoutons, d.PanneauxBoutons[size_t(m)]);
                p->SetBevelOuter(TBevelCut::bvNone);
                PanneauxBoutons[size_t(m)] = p;
                parent = p;
            }
            // The tag carries the mode number, which the click handler reads back.
            TVyxSpeedButton* b = vcl::Child<TVyxSpeedButton>(parent, d.NomsBoutons[size_t(m)]).Tag(m);
            b->Flat = true;
            b->GroupIndex = 1;
            // Lets every button be up at once, which is the state of a page without a mode.
            b->SetAllowAllUp(true);
            b->OnClick = [clic, b](vcl::TObject*) { clic(int(b->Tag)); };
            Boutons[size_t(m)] = b;
        }
    }

    TVyxPanel* PanelAffichage = nullptr;
    TVyxPanel* PanelBoutons = nullptr;
    std::array<TVyxPanel*, kModesMax> PanneauxBoutons{};
    std::array<TVyxSpeedButton*, kModesMax> Boutons{};
};

// The state and the rules of one page. The hooks made in Construire capture this object's address,
// so it must stay where it is as long as they can run; the two instances are function statics.
struct PageModes {
    explicit PageModes(const DescriptionPage& d) : Description(d) {}

    const DescriptionPage& Description;
    // every registered mode is closed on a switch, whoever opened it
    TTableVues<kModesMax> Modes{PorteeVues::Inscrites};
    // Said by the docked screen itself, which records itself on activation.
    int Courant = 0;
    // Mode to open when the page is docked without a current one. It starts at the first mode and
    // is saved again on undocking.
    int Memorise = 1;
    // Null until the docking helper has created the form, since Construire gives the helper this
    // pointer's address. Methods that may run earlier test it first.
    TFichePageAbsence* Fiche = nullptr;
    TEcranAncre<TFichePageAbsence> Ecran;
    // The rule of a mode's button beyond being registered; unset, always.
    std::function<bool(int mode)> BoutonPermis;
    // Run before the mode is shown on activation (the teacher's rule).
    std::function<void(PageModes&)> AvantAffichage;
    // True while the buttons stay hidden, wherever a screen has moved them; unset, never.
    std::function<bool()> SansBoutons;
    bool BoutonsMontres() const { return !SansBoutons || !SansBoutons(); }
    // The buttons lent to a screen's title bar: none while they stay hidden, since the screens show
    // what they borrow.
    QWidget* BoutonsPretes() const { return Ecran.Affichee() && Fiche && BoutonsMontres() ? Fiche->PanelBoutons : nullptr; }

    // Mode 0 counts as valid, because setting it is how the current mode is cleared. Code that
    // needs a real screen also checks for 0 or for registration.
    bool Valide(int m) const { return m >= 0 && m <= Description.NombreModes; }
    // The range is tested first, so the table of modes is not asked about a number outside it.
    bool Inscrit(int m) const { return Valide(m) && Modes.Inscrite(m); }

    // Going from mode 1 to 3 closes mode 1, clears Courant if that screen has not done so, then
    // activates 3, whose screen sets Courant to 3. Registration is checked before anything is
    // closed, so a refused request leaves the present screen in place.
    void Changer(int m, int32_t argument) {
        // A mode nobody registered hosts nothing: asking for it changes nothing.
        if (!Valide(m) || (m != 0 && !Inscrit(m))) return;
        // A non-zero argument gets through even for the mode already shown: that screen is kept
        // open and activated again with the new argument.
        if (m == Courant && argument == 0) return;
        Modes.DesactiverSauf(m);
        // A screen that did not clear itself is no longer shown all the same.
        if (Courant != m) Courant = 0;
        // Mode 0 stops here with everything closed. Without a form there is no panel to host a
        // screen.
        if (m == 0 || !Fiche) return;
        // The screen records itself as the current mode once docked; one that refuses to open (a
        // user without its right) leaves the page without a mode rather than on a screen not shown.
        Modes.Activer(m, Fiche->PanelAffichage, argument);
    }

    // Derives the buttons from Courant instead of from the click, so they stay right when a screen
    // refuses to open. With Courant at 0 they are all up.
    void PoserBoutons() {
        if (!Fiche) return;
        for (int m = 1; m <= Description.NombreModes; ++m)
            if (TVyxSpeedButton* b = Fiche->Boutons[size_t(m)]) b->SetDown(m == Courant);
    }

    void Selectionner(int m) {
        // A page not shown opens on it next time.
        if (!Ecran.Affichee()) {
            if (Inscrit(m)) Memorise = m;
            return;
        }
        // Choosing the mode already shown reopens nothing and skips the new size computation.
        if (m != Courant && Inscrit(m)) {
            Changer(m, 0);
            AdapterTailleEcran(false);
        }
        // Needed even when the mode has not changed: a click on the button already down can
        // release it, and this puts it down again.
        PoserBoutons();
    }

    // Registration comes first, so the page's own rule is asked only about modes that have a
    // screen.
    bool BoutonVisible(int m) const { return Inscrit(m) && (!BoutonPermis || BoutonPermis(m)); }

    // Packs the visible buttons from the left without holes. With modes 1, 3 and 4 visible they
    // start at 0, 28 and 56, and the panel becomes 84 + 20 = 104 wide. The form must exist, as
    // Fiche is used without a test.
    void MontrerBoutons() {
        TFichePageAbsence& f = *Fiche;
        int largeur = 0;
        for (int m = 1; m <= Description.NombreModes; ++m) {
            const bool visible = BoutonVisible(m);
            if (f.PanneauxBoutons[size_t(m)]) {
                f.PanneauxBoutons[size_t(m)]->SetVisible(visible);
                if (visible) f.PanneauxBoutons[size_t(m)]->SetBounds(largeur, 0, kLargeurPanneauBouton, kHauteurBoutons);
                // Inside its own 28-pixel panel the button is 24 wide and starts at 2, which
                // leaves 2 pixels on each side.
                f.Boutons[size_t(m)]->SetBounds(2, 0, kLargeurPanneauBouton - 4, kHauteurBoutons);
            } else {
                f.Boutons[size_t(m)]->SetVisible(visible);
                if (visible) f.Boutons[size_t(m)]->SetBounds(largeur, 0, kLargeurPanneauBouton - 4, kHauteurBoutons);
            }
            // Only visible buttons move the next one along; a hidden one takes no room.
            if (visible) largeur += kLargeurPanneauBouton;
        }
        // Only the size changes here. The position is kept, since a screen may have placed the
        // panel in its title bar.
        f.PanelBoutons->SetBounds(f.PanelBoutons->Left(), f.PanelBoutons->Top(), largeur + 20, kHauteurBoutons);
    }

    void Afficher(QWidget* hote) { Ecran.Afficher(hote, 0); }
    void Retirer() { Ecran.Retirer(); }

    // The rebuild flag concerns the pupils panel only; the current screen is refreshed with
    // argument 0 in both cases.
    void Actualiser(bool reconstruire) {
        if (!Ecran.Affichee()) return;
        Modes.Actualiser(Courant, 0);
        ActualiserPanelElevesSelection(reconstruire);
    }

    void RedimensionnerMode() {
        Modes.Redimensionner(Courant);
    }

    void Redimensionner() {
        if (!Ecran.Affichee() || !Fiche) return;
        // First of two layout passes: the screen is laid out before the content panel takes its
        // new bounds and again after. The mode named in ModeUnePasse skips this one and gets the
        // later pass alone.
        if (Courant != Description.ModeUnePasse) RedimensionnerMode();
        QWidget* hote = Ecran.Hote();
        // Without a host the panel's present size serves as the reference.
        const int largeur = hote ? hote->width() : Fiche->PanelAffichage->Width();
        const int hauteur = hote ? hote->height() : Fiche->PanelAffichage->Height();
        Fiche->PanelAffichage->SetBounds(Description.Gauche, Description.Haut,
                                         std::max(0, largeur - Description.MargeLargeur), std::max(0, hauteur));
        // The buttons are pushed to the right edge only while they are at home. When a screen has
        // borrowed them, their place belongs to that screen and must not be touched.
        if (Fiche->PanelBoutons->parentWidget() == Fiche->PanelAffichage)
            Fiche->PanelBoutons->SetBounds(Fiche->PanelAffichage->Width() - Fiche->PanelBoutons->Width(), 0,
                                           Fiche->PanelBoutons->Width(), kHauteurBoutons);
        // Has to follow the new bounds of the content panel, which the screen is laid out in.
        RedimensionnerMode();
        DimensionnerPanelElevesSelection();
    }

    // The buttons panel back home, in the content panel.
    void RendreBoutons() {
        if (!Fiche) return;
        // Qt hides a widget when its parent changes, which is why the visibility is set again at
        // the end, and only if the buttons may be shown.
        Fiche->PanelBoutons->SetParent(Fiche->PanelAffichage);
        Fiche->PanelBoutons->SetBounds(std::max(0, Fiche->PanelAffichage->Width() - Fiche->PanelBoutons->Width()), 0,
                                       Fiche->PanelBoutons->Width(), kHauteurBoutons);
        Fiche->PanelBoutons->SetVisible(BoutonsMontres());
    }

    // Fills in the docking helper's settings and hooks without creating a form: that happens in
    // Creer, when the helper calls it.
    void Construire() {
        using F = TFichePageAbsence;
        Ecran = TEcranAncre<F>(&Fiche);
        Ecran.Panneaux = {&F::PanelAffichage};
        Ecran.Masquer = true;
        Ecran.SuivreTailleHote = true;
        Ecran.Creer = [this] {
            return new F(Description, [this](int m) { Selectionner(m); });
        };
        // The buttons start hidden; SurAfficher shows them later if the page's rule allows it.
        Ecran.SurCreer = [](F& f, QWidget*, int32_t) { f.PanelBoutons->Hide(); };
        Ecran.SurPoser = [this](F& f, QWidget*, int32_t) {
            // Comes first because it may change Memorise, which is read just below to choose the
            // screen.
            if (AvantAffichage) AvantAffichage(*this);
            MontrerBoutons();
            // A mode already current is left alone; otherwise the remembered one opens, and
            // nothing opens if it is not registered.
            if (Courant == 0) Changer(Memorise, 0);
            // Comes after the mode is opened, since the button to press depends on the Courant
            // that the screen has just set.
            PoserBoutons();
            const QImage glyphe = vcl::LoadResource("AFFSAISIEELEVE", vcl::TResourceType::Bitmap);
            // The same picture goes on the first button of both pages. If the resource cannot be
            // loaded the button keeps the glyph it has.
            if (f.Boutons[1] && !glyphe.isNull()) f.Boutons[1]->SetGlyph(glyphe);
            for (int m = 1; m <= Description.NombreModes; ++m)
                if (Description.Bulles[size_t(m)]) f.Boutons[size_t(m)]->SetHint(TraduireCle(Description.Bulles[size_t(m)]));
        };
        Ecran.SurAfficher = [this](F& f, QWidget*, int32_t) {
            if (BoutonsMontres()) f.PanelBoutons->Show();
            // At home the buttons share the content panel with the docked screen, so they are
            // raised to avoid being covered by it.
            if (f.PanelBoutons->parentWidget() == f.PanelAffichage) f.PanelBoutons->raise();
            Redimensionner();
        };
        Ecran.SurRetirer = [this](F& f) {
            f.PanelAffichage->Hide();
            f.PanelBoutons->Hide();
            // Must come before Changer(0, 0), which clears Courant: the other way round, the
            // screen the user was on would be forgotten. A page without a mode keeps its earlier
            // choice.
            Memorise = Courant != 0 ? Courant : Memorise;
            Changer(0, 0);
        };
        // Brings the buttons back from any title bar and shows the content panel that SurRetirer
        // has hidden.
        Ecran.SurRendre = [this](F& f) {
            RendreBoutons();
            f.PanelAffichage->Show();
        };
        Ecran.SurRedimensionner = [this](F&, QWidget*) { Redimensionner(); };
    }

    // A number out of range is dropped silently, so a registration that has no effect may simply
    // have a wrong mode number.
    void Inscrire(int m, TVueCoquille mode) {
        if (!Valide(m)) return;
        // a second registration takes the first one's place
        if (Modes.Inscrite(m)) Modes.Echanger(m, std::move(mode));
        else Modes.Inscrire(m, std::move(mode));
    }

    TInscriptionModePage Remplacer(int m, TInscriptionModePage nouveau) {
        if (m < 1 || !Valide(m)) return {};
        // the mode given back is not closed: a guard gives the program's back over what a test left
        const bool inscrit = Modes.Inscrite(m);
        // An entry with Inscrit false puts an empty view in the slot, whatever its Mode holds.
        // Passing the returned value back in undoes the exchange.
        TVueCoquille ancien = Modes.Echanger(m, nouveau.Inscrit ? std::move(nouveau.Mode) : TVueCoquille{});
        return {inscrit, std::move(ancien)};
    }

    // Closes the screens but keeps the form, the registrations and the remembered mode.
    void Reinitialiser() {
        Changer(0, 0);
    }

    // The docked form is finalised first, while the modes are still registered; the table is
    // emptied only then.
    void Vider() {
        Ecran.Finaliser();
        Modes.Vider();
        Courant = 0;
        Memorise = 1;
    }
};

// Created at the first call, so a screen may register its mode from its module start whatever the
// order in which modules start.
PageModes& PageAbsences() {
    static PageModes page(kDescriptionAbsences);
    return page;
}
PageModes& PageDispenses() {
    static PageModes page(kDescriptionDispenses);
    return page;
}

// One record is not enough: the count must be above one. Without a table the answer is no.
bool AutresProfesseursQueParDefaut() {
    TTableStockage* t = UniteProfesseurs().Table();
    return t && StockageNombreRecords(t) > 1;
}

// The absence page's buttons beyond being registered.
bool BoutonAbsencesPermis(int mode) {
    switch (mode) {
    case kModeGrilleAbsences: return true;
    case kModeSaisieProfesseur:
        // The three conditions must all hold: a second teacher record, access in modification, and
        // the right to enter absences.
        return AutresProfesseursQueParDefaut() && AccesEnModification() && AdministrationEcrans.AutoriseSaisieAbsences();
    case kModeListeAbsencesEleve: return !AdministrationEcrans.EstUtilisateurSaisieAbsences();
    case kModeListeCours: return AdministrationEcrans.AutoriseListeAppelsNonFaits();
    default: return false; // the teacher-absence grid is reached through its menu command
    }
}

// The pupil grid's button: a small week grid with a few slots taken, on the olive ground that the
// buttons' glyphs leave transparent.
QImage DessinerGlypheGrilleAbsences() {
    // The format has no alpha channel, so the ground colour has to stand for transparency.
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(QColor(0x80, 0x80, 0x00));
    QPainter p(&img);
    p.fillRect(1, 2, 14, 12, Qt::white);
    p.setPen(QColor(90, 90, 90));
    p.drawRect(1, 2, 13, 11);
    // Vertical lines fall at x = 4, 7, 10 and 13. The two red blocks fit between them: one at 5 to
    // 6 above the line at y = 7, the other at 8 to 9 below it.
    for (int x = 4; x < 15; x += 3) p.drawLine(x, 2, x, 13);
    p.drawLine(1, 7, 14, 7);
    p.fillRect(5, 3, 2, 4, QColor(220, 40, 40));
    p.fillRect(8, 8, 2, 5, QColor(220, 40, 40));
    return img;
}

} // namespace

void InscrireModeAbsences(int mode, TVueCoquille m) { PageAbsences().Inscrire(mode, std::move(m)); }
void InscrireModeDispenses(int mode, TVueCoquille m) { PageDispenses().Inscrire(mode, std::move(m)); }
bool ModeAbsencesInscrit(int mode) { return PageAbsences().Inscrit(mode); }
bool ModeDispensesInscrit(int mode) { return PageDispenses().Inscrit(mode); }

TInscriptionModePage RemplacerModeAbsences(int mode, TInscriptionModePage m) { return PageAbsences().Remplacer(mode, std::move(m)); }
TInscriptionModePage RemplacerModeDispenses(int mode, TInscriptionModePage m) { return PageDispenses().Remplacer(mode, std::move(m)); }

int ModeCourantAbsences() { return PageAbsences().Courant; }
// Only records the number and opens nothing. Docked screens call it with their own mode, then with
// 0 when they close.
void DefinirModeCourantAbsences(int mode) {
    if (PageAbsences().Valide(mode)) PageAbsences().Courant = mode;
}
int ModeCourantDispenses() { return PageDispenses().Courant; }
void DefinirModeCourantDispenses(int mode) {
    if (PageDispenses().Valide(mode)) PageDispenses().Courant = mode;
}
int ModeMemoriseAbsences() { return PageAbsences().Memorise; }
int ModeMemoriseDispenses() { return PageDispenses().Memorise; }
// Unlike the current mode, 0 is refused: the remembered mode has to name a screen to open.
void DefinirModeMemoriseAbsences(int mode) {
    if (PageAbsences().Valide(mode) && mode != 0) PageAbsences().Memorise = mode;
}
void DefinirModeMemoriseDispenses(int mode) {
    if (PageDispenses().Valide(mode) && mode != 0) PageDispenses().Memorise = mode;
}

void SelectionnerModeAbsences(int mode) { PageAbsences().Selectionner(mode); }
void SelectionnerModeDispenses(int mode) { PageDispenses().Selectionner(mode); }
void ChangerModeAbsences(int mode, int32_t argument) { PageAbsences().Changer(mode, argument); }
void ChangerModeDispenses(int mode, int32_t argument) { PageDispenses().Changer(mode, argument); }

QWidget* PanneauBoutonsAbsences() { return PageAbsences().BoutonsPretes(); }
void RendrePanneauBoutonsAbsences() { PageAbsences().RendreBoutons(); }
QWidget* PanneauBoutonsDispenses() { return PageDispenses().BoutonsPretes(); }
void RendrePanneauBoutonsDispenses() { PageDispenses().RendreBoutons(); }

void AfficherPageAbsences(QWidget* hote) { PageAbsences().Afficher(hote); }
void RetirerPageAbsences() { PageAbsences().Retirer(); }
// The two last arguments are accepted but not used.
void ActualiserPageAbsences(bool reconstruire, int32_t, int32_t) { PageAbsences().Actualiser(reconstruire); }
void RedimensionnerPageAbsences() { PageAbsences().Redimensionner(); }
bool PageAbsencesAffichee() { return PageAbsences().Ecran.Affichee(); }
void AfficherPageDispenses(QWidget* hote) { PageDispenses().Afficher(hote); }
void RetirerPageDispenses() { PageDispenses().Retirer(); }
void ActualiserPageDispenses(bool reconstruire) { PageDispenses().Actualiser(reconstruire); }
void RedimensionnerPageDispenses() { PageDispenses().Redimensionner(); }
bool PageDispensesAffichee() { return PageDispenses().Ecran.Affichee(); }

QWidget* BoutonModeAbsences(int mode) {
    PageModes& p = PageAbsences();
    // Slot 0 is excluded because it holds no button.
    return p.Ecran.Affichee() && p.Fiche && mode >= 1 && p.Valide(mode) ? p.Fiche->Boutons[size_t(mode)] : nullptr;
}
QWidget* BoutonModeDispenses(int mode) {
    PageModes& p = PageDispenses();
    return p.Ecran.Affichee() && p.Fiche && mode >= 1 && p.Valide(mode) ? p.Fiche->Boutons[size_t(mode)] : nullptr;
}

// Absences first, then exemptions; the two pages share no state, so neither depends on the other.
void ReinitialiserPagesAbsence() {
    PageAbsences().Reinitialiser();
    PageDispenses().Reinitialiser();
}

void InitialiserPagesAbsence() {
    // Registered under the very name that the docking hook loads. The picture is drawn by the
    // function given here.
    vcl::RegisterResource("AFFSAISIEELEVE", vcl::TResourceType::Bitmap, DessinerGlypheGrilleAbsences);
    PageAbsences().Construire();
    // The rules may be set after Construire because the hooks read them when they run, not when
    // they are made.
    PageAbsences().BoutonPermis = BoutonAbsencesPermis;
    PageAbsences().AvantAffichage = [](PageModes& p) {
        // A teacher comes to his roll call, without the other screens' buttons.
        if (ModeEnseignant()) p.Memorise = kModeSaisieProfesseur;
    };
    // Passed as a function and not as a value, so the answer follows the connection mode at each
    // call.
    PageAbsences().SansBoutons = ModeEnseignant;
    // The exemption page gets none of the three rules above: its buttons depend on registration
    // alone.
    PageDispenses().Construire();
}

void FinaliserPagesAbsence() {
    PageAbsences().Vider();
    PageDispenses().Vider();
}

} // namespace tvl
