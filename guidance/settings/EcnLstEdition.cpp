/*
 * Shows one modal window that edits a list of options, receiving establishments or follow-up
 * actions of one direction. The three Editer functions go through OuvrirLst, which replaces the
 * previous form, hands over the specialities and has Preparer declare the columns before the
 * window is shown. Remplir then fixes the order of the rows as record numbers in Lignes,
 * Actualiser reads the values again into file-level vectors, and Redimensionner fits the window.
 * The column callbacks turn a grid row into a record number, look it up in those vectors, write
 * through the table functions, then mark the base as modified and refresh. A new row is typed cell
 * by cell, with Attente1 and Attente2 holding its first texts until the last cell creates the
 * record.
 */
#include "guidance/settings/EcnLstEdition.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>
#include <functional>

#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclBtns.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/ElementsDialogue.h"
#include "guidance/settings/DessinParametresOrientation.h"
#include "guidance/settings/EcnSecondeSelection.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "schoollife/followup/SaisieActionSuivi.h"
#include "tables/UniteTable.h"
#include "tables/orientation/ListesParametresOrientation.h"
#include "tables/orientation/TvlFormationsOrientation.h"

namespace tvl {

// The current form, or null. It stays set after the window closes, because OuvrirLst keeps the
// form until the next opening or until FinaliserListeEdition.
TFicheListeEdition* FicheListeEdition = nullptr;

namespace {

constexpr const char* kTitresOptions[3] = {"EcnLstEditionOpt1", "EcnLstEditionOpt2", "EcnLstEditionOpt3"};
// The first two bound the number of rows shown, the last two are pixels.
constexpr int kLignesMinLst = 8, kLignesMaxLst = 12, kLargeurUpDownLst = 29, kHauteurBoutonLst = 30;
// Maximum lengths of the typed texts. They are given to the in-place entry and applied once more
// with substr before a write.
constexpr int kLongueurLibelleOption = 12, kLongueurDepartement = 2, kLongueurNomEtablissement = 30,
              kLongueurVille = 20, kLongueurCodeAction = 5, kLongueurLibelleAction = 25;

// Does nothing without a form, so callers need no test of their own. The form is taken off the
// register while it still exists, then deleted; the other order would pass on a dead pointer.
void LibererFicheLst() {
    if (!FicheListeEdition)
        return;
    DesinscrireFicheOuverte(FicheListeEdition);
    delete FicheListeEdition;
    FicheListeEdition = nullptr;
}

void RefuserLst(const std::string& cle) {
    QApplication::beep();
    AfficherMessage(true, TraduireCle(cle), "", gmSimple, mbOK);
}

void MarquerLst() {
    FichierBaseDonnees.MarquerBaseModifiee();
}

// Any result other than mrYes counts as a refusal.
bool ConfirmerLst(const std::string& cle) {
    return AfficherMessage(true, TraduireCle(cle), "", gmConfirmation, mbOui | mbNon) == vcl::mrYes;
}

// An in-place entry refused, its text kept, while the write fails (the write reports why).
bool SaisirLst(TVyxCustomList* l, int col, int row, int longueur, TypeToucheDeValidation& touche,
               std::string texte, const std::function<bool(const std::string&)>& ecrire) {
    const bool creation = l->EtatSaisie & esCreation;
    // Two ways out: the entry is abandoned, which gives false, or ecrire accepts the text, which
    // gives true. A caller may therefore take true as the sign to refresh.
    for (;;) {
        if (!SaisirDansCelluleListe(*l, TTypeDonnee::tdChaine, col, row, longueur, !creation, false,
                                    TesterToucheEntree, touche, texte))
            return false;
        // The cut text is what is written and also what the next round starts from. With a limit
        // of 12, a text of 15 characters keeps its first 12; a shorter one is unchanged.
        texte = texte.substr(0, size_t(longueur));
        if (ecrire(texte))
            return true;
    }
}

// The pointer aims into the vector and dies as soon as Remplir or Actualiser assigns that vector
// again, so copy the record before anything that may refresh. Null means that the record is gone
// or that the row has none (number 0).
template <class T> const T* Trouver(const std::vector<T>& v, uint32_t numero) {
    for (const T& x : v)
        if (x.Numero == numero)
            return &x;
    return nullptr;
}

// The row values read at each paint: the rows are record numbers, another station may have changed
// or removed them.
std::vector<OptionEditee> optionsLst;
// These vectors belong to the file, not to a form, which works because one form exists at a time.
// Genre decides which of the three is filled.
std::vector<EtablissementEdite> etablissementsLst;
std::vector<ActionSuiviEditee> actionsLst;

} // namespace

// Builds the controls and the button handlers. The list has no columns and no rows of records
// until Preparer is called.
TFicheListeEdition::TFicheListeEdition(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheListeEdition");
    SetBorderStyle(vcl::TFormBorderStyle::bsSingle);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    Position = vcl::TPosition::poDesigned;
    Font().SetName("Arial");
    Font().SetHeight(-11);
    ListeEdition = vcl::Child<TVyxSortedStringList>(this, "ListeEdition");
    // Sets the four members passed to it; the two handlers that follow need BtnUp and BtnDown.
    CreerFlechesEdition(this, PanelBoutonsUpDown, PanelUpDown, BtnUp, BtnDown);
    BtnUp->OnClick = [this](vcl::TObject*) { Deplacer(-1); };
    BtnDown->OnClick = [this](vcl::TObject*) { Deplacer(1); };
    // Makes a flat panel holding one button. The panel comes back through the reference and the
    // button as the result, so one call fills two members.
    auto bouton = [this](const char* panneau, const char* nom, TVyxPanel*& p) {
        p = vcl::Child<TVyxPanel>(this, panneau);
        p->SetBevelOuter(TBevelCut::bvNone);
        auto* b = new TVyxSpeedButton(p);
        b->SetName(nom);
        return b;
    };
    BtnQuitter = bouton("PanelQuitter", "BtnQuitter", PanelQuitter);
    Button1 = bouton("PanelBtn1", "Button1", PanelBtn1);
    Button2 = bouton("PanelBtn2", "Button2", PanelBtn2);
    // Setting a modal result is what ends ShowModal in OuvrirLst.
    BtnQuitter->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrOk); };
    // The enabled state is tested here as well, so a click on the greyed button deletes nothing.
    Button1->OnClick = [this](vcl::TObject*) {
        if (Button1->isEnabled())
            SupprimerOptionsChoisies();
    };
    Button2->OnClick = [this](vcl::TObject*) {
        if (!ConfirmerLst("EcnLstEditionSupprOptionsNonUtilisees"))
            return;
        SupprimerOptionsOrientationInutilisees();
        MarquerLst();
        // Rows may have disappeared, so the order is rebuilt first, then the values and the row
        // count, then the window size, which depends on the number of rows.
        Remplir();
        Actualiser();
        Redimensionner();
    };
}

TFicheListeEdition::~TFicheListeEdition() {
    // The column callbacks capture this form, so they are dropped while it is still whole.
    ListeEdition->SupprimerColonnes();
    // The global is reset just when it designates this form, so destroying another instance would
    // leave it alone.
    if (FicheListeEdition == this)
        FicheListeEdition = nullptr;
}

// Converts a grid row, counted with the fixed rows, into a record number. With two fixed rows, row
// 2 gives Lignes[0] and row 4 gives Lignes[2]. A heading row or a row past the end gives 0, which
// the callers treat as no record.
uint32_t TFicheListeEdition::ElementDeLigne(int row) const {
    const int i = row - ListeEdition->Liste->FixedRows();
    return i >= 0 && size_t(i) < Lignes.size() ? Lignes[size_t(i)] : 0;
}

// Rebuilds the order of the rows and their record numbers. It leaves the grid's row count alone,
// so Actualiser has to follow.
void TFicheListeEdition::Remplir() {
    Lignes.clear();
    switch (Genre) {
    case gleOptions: {
        optionsLst = OptionsParLibelles();
        // the options of the first speciality first when sorted on the links, each part by labels
        std::vector<std::pair<int, uint32_t>> cles;
        // Holds the first speciality or nothing. Advancing by 0 on an empty list keeps the
        // iterator within range.
        const std::vector<uint32_t> courante(Specialites.begin(),
                                             Specialites.begin() + (Specialites.empty() ? 0 : 1));
        // Each option gets a key, 0 for the front part and 1 for the back part. When the sort is
        // not on the links, every key is 0 and the label order stands.
        for (size_t i = 0; i < optionsLst.size(); ++i) {
            const bool liee = !courante.empty() && SpecialitesAvecOption(courante, optionsLst[i].Numero) > 0;
            cles.push_back({(triParLiens_ && !liee) ? 1 : 0, optionsLst[i].Numero});
        }
        // The comparison looks at the key alone and the sort must be stable, since that is what
        // keeps the labels in order within each part. For options A, B, C with B alone linked, the
        // keys are 1, 0, 1 and the result is B, A, C.
        std::stable_sort(cles.begin(), cles.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& c : cles)
            Lignes.push_back(c.second);
        break;
    }
    case gleEtablissements:
        etablissementsLst = EtablissementsParDepartement();
        for (const EtablissementEdite& e : etablissementsLst)
            Lignes.push_back(e.Numero);
        break;
    // Both directions share one vector; the flag passed is true for the sendings and false for the
    // receptions.
    case gleEnvois:
    case gleReceptions:
        actionsLst = ActionsSuiviDuSens(Genre == gleEnvois);
        for (const ActionSuiviEditee& a : actionsLst)
            Lignes.push_back(a.Numero);
        break;
    default:
        break;
    }
}

// Reads the values again but leaves Lignes as it is, so a row keeps its place after an edit even
// if its new label would sort elsewhere. A record that has vanished keeps its row until the next
// Remplir; the lookup then finds nothing and the cell shows its background alone.
void TFicheListeEdition::Actualiser() {
    switch (Genre) {
    case gleOptions:
        optionsLst = OptionsParLibelles();
        break;
    case gleEtablissements:
        etablissementsLst = EtablissementsParDepartement();
        break;
    case gleEnvois:
    case gleReceptions:
        actionsLst = ActionsSuiviDuSens(Genre == gleEnvois);
        break;
    default:
        break;
    }
    // The row count follows Lignes, not the vector just read, because the drawing goes through
    // Lignes.
    ListeEdition->DefinirNombreLignes(int(Lignes.size()), 2, 0);
    ListeEdition->Invalidate();
}

// Depends on the declared columns, on Lignes and on which button panels are visible, so it comes
// last after any change to these.
void TFicheListeEdition::Redimensionner() {
    TVyxStringList* l = ListeEdition->Liste;
    const int ligne = l->DefaultRowHeight() + l->ListLineWidth();
    // Three records still give a height of 8 rows, 10 give 10, and 40 give 12 with scrolling.
    const int visibles = std::clamp(int(Lignes.size()), kLignesMinLst, kLignesMaxLst);
    int largeur = 3 + ListeEdition->CalculerLargeurTotale() + ListeEdition->LireNombreColonnes();
    // Room for the scroll bar is added once the records outnumber the visible rows, that is from
    // the 13th on.
    if (int(Lignes.size()) > visibles)
        largeur += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The fixed rows are added to the visible ones. With 8 visible rows, 2 fixed and 20 pixels a
    // row, this makes 200, plus 8, plus the height of the header.
    const int hauteurListe = (visibles + l->FixedRows()) * ligne + 8 + ListeEdition->Entete()->height();
    const int upDown = UpDownMontre ? kLargeurUpDownLst : 0;
    // The test is isVisibleTo and not isVisible, because Preparer calls this before the window is
    // shown, when isVisible would be false for every child.
    const int boutons = (PanelBtn1->isVisibleTo(this) ? kHauteurBoutonLst : 0) +
                        (PanelBtn2->isVisibleTo(this) ? kHauteurBoutonLst : 0);
    SetClientWidth(largeur + upDown + 4);
    // The last term is the room for the Quit panel, which is present for each kind.
    SetClientHeight(hauteurListe + boutons + kHauteurBoutonLst);
    ListeEdition->SetBounds(0, 0, largeur + 4, hauteurListe);
    PanelBoutonsUpDown->setVisible(UpDownMontre);
    PanelBoutonsUpDown->SetBounds(largeur + 4, 0, upDown, hauteurListe);
    // Centres the 46 pixel high arrows: a list 246 pixels high puts them at 100.
    PanelUpDown->SetBounds(0, (hauteurListe - 46) / 2, kLargeurUpDownLst, 46);
    // Stacks the visible panels under the list without gaps, since y advances after a placed panel
    // and not after a hidden one. Below a list 250 pixels high, the options have panels at 250,
    // 280 and 310, while the other kinds have Quit at 250.
    int y = hauteurListe;
    for (auto [p, b] : {std::pair{PanelBtn1, Button1}, std::pair{PanelBtn2, Button2},
                        std::pair{PanelQuitter, BtnQuitter}}) {
        if (!p->isVisibleTo(this))
            continue;
        p->SetBounds(0, y, largeur + upDown + 4, kHauteurBoutonLst);
        b->SetBounds(4, 3, largeur - 4, 24);
        y += kHauteurBoutonLst;
    }
    ListeEdition->Invalidate();
}

// Sets the form up for one kind. Genre comes first because the callbacks, Remplir and Actualiser
// branch on it, and Specialites must already be filled for the options.
void TFicheListeEdition::Preparer(uint8_t genre, bool upDown, bool bouton1, bool bouton2) {
    Genre = genre;
    UpDownMontre = upDown;
    Attente1.clear();
    Attente2.clear();
    BtnQuitter->SetCaption(
        TraduireCle(genre == gleOptions ? "EcnLstEditionFermer" : "EcnLstEditionQuitterLEdition"));
    PanelBtn1->setVisible(bouton1);
    PanelBtn2->setVisible(bouton2);
    // Columns are added one by one by the Declarer methods, so the earlier ones are removed first
    // or they would pile up.
    ListeEdition->SupprimerColonnes();
    // Button1 acts on the selection for the options alone, hence the test of the kind.
    ListeEdition->SurSelection = [this](vcl::TObject*) {
        if (Genre == gleOptions)
            Button1->setEnabled(ListeEdition->NombreLignesSelectionnees() > 0);
    };
    // an entry abandoned leaves nothing pending
    ListeEdition->SurTerminerEdition = [this](TVyxCustomList*) {
        Attente1.clear();
        Attente2.clear();
        ListeEdition->Invalidate();
    };
    switch (genre) {
    case gleOptions:
        DeclarerOptions();
        break;
    case gleEtablissements:
        DeclarerEtablissements();
        break;
    default:
        DeclarerActions();
        break;
    }
    // The grid gets at least three rows before two of them become fixed, so that one ordinary row
    // remains.
    TVyxStringList* l = ListeEdition->Liste;
    if (l->RowCount() <= 2)
        l->SetRowCount(3);
    l->SetFixedRows(2);
    // Order matters: Actualiser takes the row count from the Lignes that Remplir builds, and the
    // size is worked out from both the rows and the columns.
    Remplir();
    Actualiser();
    Redimensionner();
}

// Declares column "0" for the links and columns "1" to "3" for the labels. The label cells of a
// new row work together: the first two store their text in Attente1 and Attente2, the third
// creates the option.
void TFicheListeEdition::DeclarerOptions() {
    ListeEdition->Liste->SetVyxOptions(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
    Button1->SetCaption(TraduireCle("EcnLstEditionSupprimerOptionsSelectionnees"));
    Button2->SetCaption(TraduireCle("EcnLstEditionSupprimerOptionsJamaisUtilisees"));
    Button1->setEnabled(false);
    Button2->setEnabled(true);
    ListeEdition->SetNombreTris(1);
    // Reads the file-level vector at the moment of the call, so the callbacks see the latest
    // values without being declared again.
    auto option = [](uint32_t n) { return Trouver(optionsLst, n); };
    ListeEdition->SurAccederInfoFantome = [this, option](vcl::TObject*, int, int row) {
        const OptionEditee* o = option(ElementDeLigne(row));
        return o ? o->Libelle1 + " " + o->Libelle2 + " " + o->Libelle3 : std::string();
    };
    // A row without a record, such as a heading, cannot be deleted.
    ListeEdition->SurRequeteSuppression = [this](vcl::TObject*, TListCoord c) {
        return ElementDeLigne(c.Y) != 0;
    };
    ListeEdition->SurSuppression = [this](vcl::TObject*) { SupprimerOptionsChoisies(); };
    // There are two orders, by links and by labels. Choosing the second or third label is turned
    // into the first, and triParLiens_ must be set before Remplir, which reads it.
    ListeEdition->SurTrierColonnes = [this](vcl::TObject*, TypeTrisChanges) {
        std::string colonne = ListeEdition->LireColonneTri(1);
        if (colonne == "2" || colonne == "3") {
            ListeEdition->DefinirColonneTri(1, "1");
            colonne = "1";
        }
        triParLiens_ = colonne == "0";
        Remplir();
        Actualiser();
    };
    // the check image over the links' column
    ListeEdition->AjouterColonne(
        "0", 23, TitreCelluleOrientation(nullptr, true),
        CreationCelluleOrientation([] { return std::string(); }),
        [this](TVyxCustomList* l, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            FondCelluleOrientation(l->Canvas(), r, etat);
            // Counts how many of the specialities have this option. Out of three, 0 draws no mark,
            // 2 draws it with the last argument true (linked to some), and 3 with it false (linked
            // to all).
            const uint32_t n = SpecialitesAvecOption(Specialites, ElementDeLigne(row));
            if (n > 0)
                CocheCelluleOrientation(l->Canvas(), r, n < Specialites.size());
        },
        [this](TVyxCustomList* l, int, int row, TypeToucheDeValidation&, bool& continuer) {
            // A new option has no record to link yet, so during a creation this cell leaves at
            // once and lets the entry go on.
            continuer = (l->EtatSaisie & esCreation) != 0;
            if (continuer)
                return;
            if (BasculerOptionSpecialites(Specialites, ElementDeLigne(row)))
                MarquerLst();
            ListeEdition->Invalidate();
        },
        "");
    // The loop counter is captured by value, so each column's callbacks keep their own k, from 1
    // to 3, which is also the column's name.
    for (int k = 1; k <= 3; ++k) {
        const std::string nom = std::to_string(k);
        ListeEdition->AjouterColonne(
            nom, 93, TitreCelluleOrientation(kTitresOptions[k - 1]), CreationCelluleOrientation([this, k] {
                // The creation row shows the word for "new" until a first label is pending, then
                // the labels typed so far.
                if (k == 1)
                    return Attente1.empty() ? TraduireCle("TvlConstNouveau") : Attente1;
                return k == 2 ? Attente2 : std::string();
            }),
            [this, k, option](TVyxCustomList* l, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
                FondCelluleOrientation(l->Canvas(), r, etat);
                if (const OptionEditee* o = option(ElementDeLigne(row)))
                    TexteCelluleOrientation(l->Canvas(), r,
                                            k == 1   ? o->Libelle1
                                            : k == 2 ? o->Libelle2
                                                     : o->Libelle3);
            },
            [this, k, option](TVyxCustomList* l, int col, int row, TypeToucheDeValidation& touche,
                              bool& continuer) {
                continuer = false;
                const bool creation = l->EtatSaisie & esCreation;
                // Creates the option and refreshes, or reports the refusal. The result lets the
                // third cell know whether the creation is finished.
                auto ajouter = [this](const std::string& a, const std::string& b, const std::string& c) {
                    if (!CreerOptionOrientation(a, b, c)) {
                        RefuserLst("EcnLstSelectionLibelleDejaDansListe");
                        return false;
                    }
                    MarquerLst();
                    Remplir();
                    Actualiser();
                    Redimensionner();
                    return true;
                };
                if (creation) {
                    // Starting again at the first cell drops what an earlier attempt left.
                    if (k == 1)
                        Attente1.clear(), Attente2.clear();
                    // reaching the third label with no second one: the option has its first alone
                    if (k == 3 && Attente2.empty() && !Attente1.empty() && ajouter(Attente1, "", "")) {
                        Attente1.clear();
                        return;
                    }
                    // For the third cell this point is reached with a second label, with no first
                    // label, or after the first label alone was refused. In that last case the
                    // entry opens so that one more label can tell the option apart.
                    std::string texte = k == 1 ? Attente1 : k == 2 ? Attente2 : std::string();
                    if (!SaisirDansCelluleListe(*l, TTypeDonnee::tdChaine, col, row, kLongueurLibelleOption,
                                                false, false, TesterToucheEntree, touche, texte))
                        return;
                    texte = texte.substr(0, size_t(kLongueurLibelleOption));
                    if (k == 1) {
                        // Without a first label there is no option, so the creation stops here and
                        // continuer stays false.
                        if (texte.empty())
                            return;
                        Attente1 = texte;
                        continuer = true;
                    } else if (k == 2) {
                        Attente2 = texte;
                        continuer = true;
                    } else {
                        // A text typed in the third cell while the second is empty moves up to
                        // second place, so no option gets a gap. "A", "", "B" is created as "A",
                        // "B", "".
                        const std::string l2 = Attente2.empty() ? texte : Attente2,
                                          l3 = Attente2.empty() ? std::string() : texte;
                        // The first label is copied and the pending texts are cleared before the
                        // creation, so the repaint that follows shows an empty creation row again.
                        const std::string l1 = Attente1;
                        Attente1.clear();
                        Attente2.clear();
                        if (!l1.empty())
                            ajouter(l1, l2, l3);
                    }
                    l->Invalidate();
                    return;
                }
                const uint32_t numero = ElementDeLigne(row);
                const OptionEditee* o = option(numero);
                if (!o)
                    return;
                // no third label without a second
                if (k == 3 && o->Libelle2.empty())
                    return;
                // A copy, because the pointer would not survive a new reading of optionsLst, and
                // the write needs the two labels that are not being edited.
                const OptionEditee avant = *o;
                const std::string actuel = k == 1 ? avant.Libelle1 : k == 2 ? avant.Libelle2 : avant.Libelle3;
                if (SaisirLst(l, col, row, kLongueurLibelleOption, touche, actuel, [&](const std::string& t) {
                        // An unchanged text ends the entry without a write.
                        if (t == actuel)
                            return true;
                        // The write takes the three labels together: the edited one comes from the
                        // entry, the others from the copy. Editing the second of "A", "B", "C" to
                        // "D" sends "A", "D", "C".
                        const bool ok = ModifierOptionOrientation(numero, k == 1 ? t : avant.Libelle1,
                                                                  k == 2 ? t : avant.Libelle2,
                                                                  k == 3 ? t : avant.Libelle3);
                        if (!ok)
                            RefuserLst("EcnLstSelectionLibelleDejaDansListe");
                        return ok;
                    })) {
                    MarquerLst();
                    // Values alone are read again, so the edited row stays under the user's eyes
                    // instead of jumping to its new sorted place.
                    Actualiser();
                }
            },
            "");
    }
    // Matches the initial triParLiens_, which is false, and needs the column to exist.
    ListeEdition->DefinirColonneTri(1, "1");
}

// Serves both the button and the list's own deletion. The record numbers are collected first,
// because the messages and deletions that follow must not depend on row positions.
void TFicheListeEdition::SupprimerOptionsChoisies() {
    std::vector<uint32_t> choisies;
    for (int k = 1; k <= ListeEdition->NombreLignesSelectionnees(); ++k)
        if (const uint32_t o =
                ElementDeLigne(ListeEdition->LigneSelectionnee(k) + ListeEdition->Liste->FixedRows() - 1))
            choisies.push_back(o);
    if (choisies.empty())
        return;
    // One option goes without a question; two or more need a confirmation.
    if (choisies.size() > 1 && !ConfirmerLst("EcnLstEditionSupprOptionsSelec"))
        return;
    // Options in use are kept and reported one by one, the rest are deleted in a single call. Of
    // five chosen with two in use, there are two messages and three deletions.
    std::vector<uint32_t> libres;
    for (uint32_t o : choisies) {
        if (OptionOrientationUtilisee(o))
            AfficherMessage(true, TraduireCle("EcnLstSelectionSuppressionImpossibleLibelleOr"), "", gmSimple,
                            mbOK);
        else
            libres.push_back(o);
    }
    if (!libres.empty()) {
        SupprimerOptionsOrientation(libres);
        MarquerLst();
    }
    // The selection is made of line positions, which would designate other options once the rows
    // are rebuilt.
    ListeEdition->ViderSelection();
    Button1->setEnabled(false);
    Remplir();
    Actualiser();
    Redimensionner();
}

// Declares department, name, town and zone. Deletion is not among the list's options, so no
// deletion handler is set. A new row is created from the first three cells, and its zone is chosen
// afterwards on the existing row.
void TFicheListeEdition::DeclarerEtablissements() {
    ListeEdition->Liste->SetVyxOptions(AvecCreation | AvecModification);
    auto etab = [](uint32_t n) { return Trouver(etablissementsLst, n); };
    ListeEdition->SurAccederInfoFantome = [this, etab](vcl::TObject*, int, int row) {
        const EtablissementEdite* e = etab(ElementDeLigne(row));
        return e ? e->Departement + " " + e->Nom + " " + e->Ville : std::string();
    };
    struct Colonne {
        const char* nom;
        int largeur;
        const char* titre;
        int longueur;
    };
    // The zone has length 0 because it is picked from a list and never typed.
    constexpr Colonne kColonnes[] = {{"1", 32, "EcnLstEditionDept", kLongueurDepartement},
                                     {"2", 160, "EcnLstEditionNom", kLongueurNomEtablissement},
                                     {"3", 140, "EcnLstEditionVille", kLongueurVille},
                                     {"4", 110, "EcnLstEditionZone", 0}};
    for (int k = 0; k < 4; ++k) {
        // A copy for each turn of the loop, which the entry callback captures with its title and
        // length.
        const Colonne c = kColonnes[k];
        ListeEdition->AjouterColonne(
            c.nom, c.largeur, TitreCelluleOrientation(c.titre), CreationCelluleOrientation([this, k] {
                // The word for "new" stands in the name cell here, since the name is the text a
                // creation cannot do without; the department may stay empty.
                if (k == 0)
                    return Attente1;
                if (k == 1)
                    return Attente2.empty() ? TraduireCle("TvlConstNouveau") : Attente2;
                return std::string();
            }),
            [this, k, etab](TVyxCustomList* l, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
                FondCelluleOrientation(l->Canvas(), r, etat);
                if (const EtablissementEdite* e = etab(ElementDeLigne(row)))
                    TexteCelluleOrientation(l->Canvas(), r,
                                            k == 0   ? e->Departement
                                            : k == 1 ? e->Nom
                                            : k == 2 ? e->Ville
                                                     : e->LibelleZone);
            },
            [this, k, c, etab](TVyxCustomList* l, int col, int row, TypeToucheDeValidation& touche,
                               bool& continuer) {
                continuer = false;
                const bool creation = l->EtatSaisie & esCreation;
                if (k == 3) {
                    // the zone of an existing establishment, chosen in the zones picker
                    const EtablissementEdite* e = creation ? nullptr : etab(ElementDeLigne(row));
                    if (!e)
                        return;
                    // The whole record is copied before the picker opens, then written back with
                    // its zone changed.
                    EtablissementEdite nouveau = *e;
                    if (ChoisirZone(l->Controle())) {
                        // The choice has to be read before LibererTableSecondeSelection below. A
                        // zone of 0 means that nothing was chosen and writes nothing.
                        nouveau.Zone = ElementSecondeSelectionChoisi();
                        if (nouveau.Zone != 0 && ModifierEtablissementAccueil(nouveau))
                            MarquerLst();
                    }
                    // Runs whether the picker was accepted or cancelled.
                    LibererTableSecondeSelection();
                    Actualiser();
                    return;
                }
                if (creation) {
                    if (k == 0)
                        Attente1.clear(), Attente2.clear();
                    std::string texte = k == 0 ? Attente1 : k == 1 ? Attente2 : std::string();
                    if (!SaisirDansCelluleListe(*l, TTypeDonnee::tdChaine, col, row, c.longueur, false, false,
                                                TesterToucheEntree, touche, texte))
                        return;
                    texte = texte.substr(0, size_t(c.longueur));
                    if (k == 0) {
                        // An empty department is accepted and the entry moves on to the name,
                        // unlike an empty name, which stops the creation.
                        Attente1 = texte;
                        continuer = true;
                    } else if (k == 1) {
                        if (texte.empty())
                            return;
                        Attente2 = texte;
                        continuer = true;
                    } else {
                        // The town completes the row. Both pending texts are taken out and cleared
                        // first, so they do not reappear in the creation row when it is repainted.
                        const std::string departement = Attente1, nom = Attente2;
                        Attente1.clear();
                        Attente2.clear();
                        // Without a pending name nothing is created and no refusal is shown, as
                        // when the town cell is opened directly.
                        if (!nom.empty() && CreerEtablissementAccueil(departement, nom, texte)) {
                            MarquerLst();
                            Remplir();
                            Actualiser();
                            Redimensionner();
                        } else if (!nom.empty()) {
                            RefuserLst("EcnLstSelectionEtablissementDejaDansListe");
                        }
                    }
                    l->Invalidate();
                    return;
                }
                const EtablissementEdite* e = etab(ElementDeLigne(row));
                if (!e)
                    return;
                const EtablissementEdite avant = *e;
                const std::string actuel = k == 0 ? avant.Departement : k == 1 ? avant.Nom : avant.Ville;
                if (SaisirLst(l, col, row, c.longueur, touche, actuel, [&](const std::string& t) {
                        if (t == actuel)
                            return true;
                        // Starts again from the untouched copy at each attempt, so a refused text
                        // leaves no trace. The conditional below yields the field itself, not its
                        // value, which is why it can be assigned to; the number and the zone go
                        // back unchanged.
                        EtablissementEdite nouveau = avant;
                        (k == 0 ? nouveau.Departement : k == 1 ? nouveau.Nom : nouveau.Ville) = t;
                        const bool ok = ModifierEtablissementAccueil(nouveau);
                        if (!ok)
                            RefuserLst("EcnLstSelectionEtablissementDejaDansListe");
                        return ok;
                    })) {
                    MarquerLst();
                    Actualiser();
                }
            },
            "");
    }
}

// Declares the code and label columns for both directions. The order of the rows is the one
// changed by Deplacer, so no sort is set up here.
void TFicheListeEdition::DeclarerActions() {
    ListeEdition->Liste->SetVyxOptions(AvecCreation | AvecSuppression | AvecModification);
    auto action = [](uint32_t n) { return Trouver(actionsLst, n); };
    ListeEdition->SurAccederInfoFantome = [this, action](vcl::TObject*, int, int row) {
        const ActionSuiviEditee* a = action(ElementDeLigne(row));
        return a ? a->Libelle : std::string();
    };
    ListeEdition->SurRequeteSuppression = [this](vcl::TObject*, TListCoord c) {
        return ElementDeLigne(c.Y) != 0;
    };
    ListeEdition->SurSuppression = [this](vcl::TObject*) {
        const int ligne = ListeEdition->NombreLignesSelectionnees() ? ListeEdition->LigneSelectionnee(1) : 0;
        const uint32_t numero = ligne > 0 && size_t(ligne) <= Lignes.size() ? Lignes[size_t(ligne - 1)] : 0;
        if (numero == 0)
            return;
        // The check comes before the question, so the user is not asked to confirm a deletion that
        // would be refused. The base is marked when SupprimerActionSuivi reports success.
        if (ActionSuiviNonSupprimable(numero)) {
            AfficherMessage(true, TraduireCle("EcnLstSelectionSuppressionImpossibleLibelleOr"), "", gmSimple,
                            mbOK);
        } else if (ConfirmerLst("EcnLstEditionSupprActionDeSuivi") && SupprimerActionSuivi(numero)) {
            MarquerLst();
        }
        ListeEdition->ViderSelection();
        Remplir();
        Actualiser();
        Redimensionner();
    };
    for (int k = 0; k < 2; ++k) {
        const int longueur = k == 0 ? kLongueurCodeAction : kLongueurLibelleAction;
        ListeEdition->AjouterColonne(
            k == 0 ? "1" : "2", k == 0 ? 50 : 160,
            TitreCelluleOrientation(k == 0 ? "EcnLstEditionCode" : "EcnLstEditionIntitule"),
            CreationCelluleOrientation(
                [this, k] { return k == 0 ? Attente1 : TraduireCle("TvlConstNouveau"); }),
            [this, k, action](TVyxCustomList* l, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
                const uint32_t numero = ElementDeLigne(row);
                const ActionSuiviEditee* a = action(numero);
                // Without a record there is nothing for the shared drawing to show, so the cell
                // gets its background and no more.
                if (!a) {
                    FondCelluleOrientation(l->Canvas(), r, etat);
                    return;
                }
                // the follow-ups' own drawing of a kind: picture or code, label, the built-in ones grey
                DessinerCelluleActionSuivi(l, k, r, etat, numero, std::string());
            },
            [this, k, longueur, action](TVyxCustomList* l, int col, int row, TypeToucheDeValidation& touche,
                                        bool& continuer) {
                continuer = false;
                const bool creation = l->EtatSaisie & esCreation;
                if (creation) {
                    if (k == 0)
                        Attente1.clear();
                    std::string texte = k == 0 ? Attente1 : std::string();
                    if (!SaisirDansCelluleListe(*l, TTypeDonnee::tdChaine, col, row, longueur, false, false,
                                                TesterToucheEntree, touche, texte))
                        return;
                    texte = texte.substr(0, size_t(longueur));
                    if (k == 0) {
                        // The code may be left empty; the label typed in the next cell is what a
                        // creation requires.
                        Attente1 = texte;
                        continuer = true;
                    } else {
                        // The pending code is cleared before the label is tested, so an abandoned
                        // creation does not pass its code on to the next one.
                        const std::string code = Attente1;
                        Attente1.clear();
                        if (texte.empty())
                            return;
                        // The label comes before the code in this call, the reverse of the
                        // columns.
                        if (CreerActionSuivi(Genre == gleEnvois, texte, code)) {
                            MarquerLst();
                            Remplir();
                            Actualiser();
                            Redimensionner();
                        } else {
                            RefuserLst("EcnLstSelectionActionDejaDansListe");
                        }
                    }
                    l->Invalidate();
                    return;
                }
                const uint32_t numero = ElementDeLigne(row);
                const ActionSuiviEditee* a = action(numero);
                // the built-in kinds are not edited
                if (!a || a->Predefinie)
                    return;
                const std::string actuel = k == 0 ? a->Code : a->Libelle;
                if (SaisirLst(l, col, row, longueur, touche, actuel, [&](const std::string& t) {
                        if (t == actuel)
                            return true;
                        // Code and label have separate writes, so unlike the options and
                        // establishments no copy of the record is needed.
                        const bool ok = k == 0 ? ModifierCodeActionSuivi(numero, t)
                                               : ModifierLibelleActionSuivi(numero, t);
                        if (!ok)
                            RefuserLst("EcnLstSelectionActionDejaDansListe");
                        return ok;
                    })) {
                    MarquerLst();
                    Actualiser();
                }
            },
            "");
    }
}

// Swaps the order of the selected action with its neighbour, -1 for up and 1 for down. The options
// and establishments have no order of their own to change.
void TFicheListeEdition::Deplacer(int sens) {
    if ((Genre != gleEnvois && Genre != gleReceptions) || ListeEdition->NombreLignesSelectionnees() != 1)
        return;
    const int ligne = ListeEdition->LigneSelectionnee(1), autre = ligne + sens;
    if (ligne < 1 || autre < 1 || size_t(ligne) > Lignes.size() || size_t(autre) > Lignes.size())
        return;
    // The number is kept because Remplir rebuilds Lignes, after which the old position designates
    // the neighbour.
    const uint32_t numero = Lignes[size_t(ligne - 1)];
    EchangerOrdresActionsSuivi(numero, Lignes[size_t(autre - 1)]);
    Remplir();
    Actualiser();
    ListeEdition->ViderSelection();
    const auto it = std::find(Lignes.begin(), Lignes.end(), numero);
    if (it != Lignes.end())
        ListeEdition->SelectionnerLigne(int(it - Lignes.begin()) + 1);
    ListeEdition->MontrerSelection();
    ListeEdition->Invalidate();
}

// The in-place editor's handling sees the event first, then the base class handles it in each case
// and gives the result.
bool TFicheListeEdition::event(QEvent* e) {
    AnnulerEditeurDesactive(*this, e, actif_);
    return vcl::TForm::event(e);
}

namespace {

// Opens the editor and returns once it is closed. True means that the window was shown, not that
// something was changed.
bool OuvrirLst(uint8_t genre, const std::string& titre, QPoint position, bool upDown, bool bouton1,
               bool bouton2, const std::vector<uint32_t>& specialites = {}) {
    if (genre == gleAucun)
        return false;
    // Closing keeps the form alive, so the one from the previous opening is deleted here.
    LibererFicheLst();
    FicheListeEdition = new TFicheListeEdition();
    TFicheListeEdition* f = FicheListeEdition;
    f->SetCaption(titre);
    // Must precede Preparer, whose first Remplir already asks which options are linked to the
    // first speciality.
    f->Specialites = specialites;
    f->Preparer(genre, upDown, bouton1, bouton2);
    // The position is applied when the window is shown; it is captured by value because the
    // handler runs later, inside ShowModal.
    f->OnShow = [f, position](vcl::TObject*) { f->move(position); };
    f->SetModalResult(vcl::mrNone);
    f->ShowModal();
    // Handling the waiting events may free the form. The comparison that follows reads the
    // pointers without touching the object, and the form is registered if it is still the current
    // one.
    QApplication::processEvents();
    if (FicheListeEdition == f)
        InscrireFicheOuverte(f, &FicheListeEdition);
    return true;
}

} // namespace

// With no speciality, or when the first one's record cannot be read, the caption ends after the
// fixed text and the list still opens.
bool EditerOptionsSpecialite(const std::vector<uint32_t>& specialites, QPoint position) {
    std::string libelle;
    if (!specialites.empty())
        if (const auto s = LireEnregistrement<Specialite>(specialites.front()))
            libelle = s->Libelle.Texte();
    // No arrows, since options are sorted and not ordered by hand, but both deletion buttons.
    return OuvrirLst(gleOptions, TraduireCle("EcnLstEditionSelectionDesOptions") + " " + libelle, position,
                     false, true, true, specialites);
}

bool EditerEtablissementsAccueil(QWidget* ancre) {
    // Without an anchor the window opens at 100, 100.
    const QPoint coin = ancre ? ancre->mapToGlobal(QPoint(ancre->width(), 0)) : QPoint(100, 100);
    return OuvrirLst(gleEtablissements, TraduireCle("EcnLstEditionEtablissementAccueil"), coin, false, false,
                     false);
}

bool EditerActionsDeSuivi(QWidget* fiche, bool envois) {
    // The frame geometry includes the title bar, so a form whose frame starts at 300, 200 gives
    // 320, 220. Without a form the corner is 100, 100.
    const QPoint coin = fiche ? fiche->frameGeometry().topLeft() + QPoint(20, 20) : QPoint(100, 100);
    return OuvrirLst(
        envois ? gleEnvois : gleReceptions,
        TraduireCle(envois ? "EcnLstEditionEditionDesEnvois" : "EcnLstEditionEditionDesReceptions"), coin,
        true, false, false);
}

// The form goes first because its callbacks read these vectors. It can be called when no editor
// was ever opened.
void FinaliserListeEdition() {
    LibererFicheLst();
    optionsLst.clear();
    etablissementsLst.clear();
    actionsLst.clear();
}

} // namespace tvl
