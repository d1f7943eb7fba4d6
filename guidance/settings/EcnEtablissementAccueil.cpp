/*
 * Runs the form where an establishment is chosen in one list and its offers of languages,
 * orientations, specialities and options are ticked in four others. Each list has a vector of
 * record numbers in row order, and DeLigneEta turns a grid row into a number, with 0 for no
 * record. The choices form a chain, establishment, then orientation, then speciality, and changing
 * one clears those after it. When the contents change, the vectors are refilled first and
 * Actualiser then sets the row counts from them and repaints.
 */
#include "guidance/settings/EcnEtablissementAccueil.h"

#include <QApplication>
#include <algorithm>
#include <functional>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/ElementsDialogue.h"
#include "guidance/settings/DessinParametresOrientation.h"
#include "guidance/settings/EcnLstEdition.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "platform/vcl/Builder.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/orientation/ListesParametresOrientation.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlFormationsOrientation.h"
#include "tables/orientation/TvlLV1.h"
#include "tables/orientation/TvlOption.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationsFormation.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

TFicheEtablissementAccueil* FicheEtablissementAccueil = nullptr;

namespace {

// Longest language label in characters: given to the cell entry and used again to cut the text
// that comes back.
constexpr int kLongueurLangue = 12;

// Another language than `sauf` has that label: the refusal the page explains itself.
bool LanguePriseEta(const std::string& libelle, uint32_t sauf) {
    // Comparing as QString ignores case for accented letters too. The language sauf is skipped, so
    // its own label never counts as taken.
    for (const ElementListeOrientation& e : LanguesParLibelle())
        if (e.Numero != sauf && win::ToQString(e.Libelle).compare(win::ToQString(libelle), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Lines count from 1, so 0 can stand for no selection.
int LigneChoisieEta(TVyxSortedStringList* l) {
    return l->NombreLignesSelectionnees() ? l->LigneSelectionnee(1) : 0;
}

uint32_t DeLigneEta(const std::vector<uint32_t>& v, TVyxCustomList* l, int row) {
    // A fixed row gives a negative index, and a row past the end, such as the one kept in an empty
    // list, is refused as well; both return 0. With one fixed row, row 1 is index 0.
    const int i = row - l->FixedRows();
    return i >= 0 && size_t(i) < v.size() ? v[size_t(i)] : 0;
}

// The items offered first, each part in the order given.
std::vector<uint32_t> OffertsDAbord(const std::vector<uint32_t>& ordre, OffreEtablissement genre,
                                    uint32_t etablissement) {
    // With no establishment chosen nothing can be offered, so the order is left alone.
    if (etablissement == 0)
        return ordre;
    std::vector<uint32_t> v;
    std::vector<uint32_t> autres;
    // A stable split: 5, 8, 2, 9 with 2 and 9 offered becomes 2, 9, 5, 8.
    for (uint32_t n : ordre)
        (EtablissementOffre(genre, etablissement, n) ? v : autres).push_back(n);
    v.insert(v.end(), autres.begin(), autres.end());
    return v;
}

TVyxPanel* TitreEcranEta(QWidget* parent, const char* nom, const char* cle) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetCaption(TraduireCle(cle));
    p->Font().SetStyle(vcl::fsBold);
    return p;
}

// Called only after a table function has returned true, so a refused or cancelled change does not
// mark the database.
void MarquerEta() {
    FichierBaseDonnees.MarquerBaseModifiee();
}

} // namespace

TFicheEtablissementAccueil::TFicheEtablissementAccueil(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheEtablissementAccueil");
    SetCaption(TraduireCle("EcnEtablissementAccueilTitre"));
    Font().SetName("Arial");
    Font().SetHeight(-11);
    // Settled before the buttons and DeclarerListes, which read it. The handlers that change data
    // test it again themselves, besides the options set on the lists.
    Modifiable = AdministrationEcrans.AutoriseModifListesOrientation() && !ModeEnseignant();
    PanelEtablissementAccueil = vcl::Child<TVyxPanel>(this, "PanelEtablissementAccueil");
    PanelEtablissementAccueil->SetBevelOuter(TBevelCut::bvNone);
    PanelEtablissementAccueil->setMinimumSize(740, 410);
    TVyxPanel* p = PanelEtablissementAccueil;
    TitreEtab = TitreEcranEta(p, "TitreEtab", "EcnEtablissementAccueilTitreEtab");
    ListeEtablissementAccueil = vcl::Child<TVyxSortedStringList>(p, "ListeEtablissementAccueil");
    TitreLV1 = TitreEcranEta(p, "TitreLV1", "EcnEtablissementAccueilTitreLV1");
    ListeLV1 = vcl::Child<TVyxSortedStringList>(p, "ListeLV1");
    TitreOrientation = TitreEcranEta(p, "TitreOrientation", "EcnEtablissementAccueilTitreOrientation");
    ListeOrientation = vcl::Child<TVyxSortedStringList>(p, "ListeOrientation");
    TitreSpecialite = TitreEcranEta(p, "TitreSpecialite", "EcnEtablissementAccueilTitreSpecialite");
    ListeSpecialite = vcl::Child<TVyxSortedStringList>(p, "ListeSpecialite");
    PanelOption = TitreEcranEta(p, "PanelOption", "EcnEtablissementAccueilOptions");
    ListeOptions = vcl::Child<TVyxSortedStringList>(p, "ListeOptions");
    BtnSupprimerEtablissement = vcl::Child<vcl::TButton>(p, "BtnSupprimerEtablissement");
    BtnSupprimerEtablissement->SetCaption(TraduireCle("EcnEtablissementAccueilBtnSupprimerEtablissement"));
    BtnSupprimerLangue = vcl::Child<vcl::TButton>(p, "BtnSupprimerLangue");
    BtnSupprimerLangue->SetCaption(TraduireCle("EcnEtablissementAccueilBtnSupprimerLangue"));
    BtnSupprimerEtablissement->setVisible(Modifiable);
    BtnSupprimerLangue->setVisible(Modifiable);
    BtnSupprimerEtablissement->OnClick = [this](vcl::TObject*) { SupprimerEtablissement(); };
    BtnSupprimerLangue->OnClick = [this](vcl::TObject*) { SupprimerLangue(true); };

    TitreEtab->SetBounds(4, 4, 190, 20);
    ListeEtablissementAccueil->SetBounds(4, 24, 190, 350);
    BtnSupprimerEtablissement->SetBounds(4, 380, 190, 26);
    TitreLV1->SetBounds(200, 4, 190, 20);
    ListeLV1->SetBounds(200, 24, 190, 140);
    BtnSupprimerLangue->SetBounds(200, 168, 190, 24);
    TitreOrientation->SetBounds(200, 196, 190, 20);
    ListeOrientation->SetBounds(200, 216, 190, 190);
    TitreSpecialite->SetBounds(396, 4, 340, 20);
    ListeSpecialite->SetBounds(396, 24, 340, 180);
    PanelOption->SetBounds(396, 210, 340, 20);
    ListeOptions->SetBounds(396, 230, 340, 176);

    // The vectors are filled before Actualiser, which takes the row counts from their sizes.
    DeclarerListes();
    ReconstruireTables();
    MettreAJourTitreOptions();
    Actualiser();
}

TFicheEtablissementAccueil::~TFicheEtablissementAccueil() {
    // The handlers and column closures hold this and pointers to its vectors, and the lists are
    // child widgets that Qt destroys after the form's own members. They are detached here so that
    // no late selection or drawing reaches a form already torn down.
    for (TVyxSortedStringList* l :
         {ListeEtablissementAccueil, ListeLV1, ListeOrientation, ListeSpecialite, ListeOptions}) {
        l->SurSelection = nullptr;
        l->SurSuppression = nullptr;
        l->SupprimerColonnes();
    }
    // The global is cleared only if it designates this form; if it points to another one it is
    // left alone.
    if (FicheEtablissementAccueil == this)
        FicheEtablissementAccueil = nullptr;
}

// The column arguments give the title, creation and cell drawings and then the edit handler;
// nullptr leaves one out. The closures take pointers to the member vectors, not copies, so a
// refilled vector shows at the next drawing without declaring the columns again.
void TFicheEtablissementAccueil::DeclarerListes() {
    const bool m = Modifiable;
    // the establishments: department-name (town); any edit opens the establishments' editor
    ListeEtablissementAccueil->AjouterColonne(
        "0", 162, nullptr,
        CreationCelluleOrientation([] { return TraduireCle("EcnEtablissementAccueilAjouter"); }),
        [this](TVyxCustomList* l, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            FondCelluleOrientation(l->Canvas(), r, etat);
            const auto e = LireEnregistrement<EtablissementAccueil>(DeLigneEta(Etablissements, l, row));
            if (!e)
                return;
            // Only the department and name are cut, to 33 characters, and the town is added
            // afterwards, so it stays whole: with department "75", 30 characters remain for the
            // name.
            std::string texte = (e->Departement.Texte() + "-" + e->Nom.Texte()).substr(0, 33);
            if (!e->Ville.Texte().empty())
                texte += " (" + e->Ville.Texte() + ")";
            TexteCelluleOrientation(l->Canvas(), r, texte);
        },
        [this](TVyxCustomList* l, int, int, TypeToucheDeValidation&, bool& continuer) {
            // The establishments' editor takes the place of entry in the cell, so continuer is
            // false on every path.
            continuer = false;
            if (!Modifiable)
                return;
            EditerEtablissementsAccueil(l->Controle());
            // Kept in a local, since the selection handler rewrites EtablissementChoisi.
            const uint32_t avant = EtablissementChoisi;
            RemplirEtablissements();
            // the choice kept on its establishment, which may have moved or gone
            ListeEtablissementAccueil->ViderSelection();
            const auto it = std::find(Etablissements.begin(), Etablissements.end(), avant);
            EtablissementChoisi = it == Etablissements.end() ? 0 : avant;
            ListeEtablissementAccueil->DefinirNombreLignes(int(Etablissements.size()), 2, 0);
            // The index from 0 becomes a line from 1, and nothing is selected if the establishment
            // has gone.
            if (EtablissementChoisi)
                ListeEtablissementAccueil->SelectionnerLigne(int(it - Etablissements.begin()) + 1);
            ReconstruireTables();
            Actualiser();
        },
        "");
    // Gives the complete name, which the cell may have cut.
    ListeEtablissementAccueil->SurAccederInfoFantome = [this](vcl::TObject*, int, int row) {
        const auto e = LireEnregistrement<EtablissementAccueil>(
            DeLigneEta(Etablissements, ListeEtablissementAccueil->Liste, row));
        return e ? e->Nom.Texte() : std::string();
    };
    ListeEtablissementAccueil->SurSelection = [this](vcl::TObject*) {
        ChoisirEtablissement(LigneChoisieEta(ListeEtablissementAccueil));
    };
    ListeEtablissementAccueil->SurRequeteSuppression = [this](vcl::TObject*, TListCoord) {
        return Modifiable;
    };
    ListeEtablissementAccueil->SurSuppression = [this](vcl::TObject*) { SupprimerEtablissement(); };

    // a check toggles the offer of the establishment chosen
    auto coche = [this](std::vector<uint32_t>* lignes, OffreEtablissement genre) {
        // The offer is looked up at each drawing, not stored, and no mark shows until an
        // establishment is chosen.
        return [this, lignes, genre](TVyxCustomList* l, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            FondCelluleOrientation(l->Canvas(), r, etat);
            const uint32_t n = DeLigneEta(*lignes, l, row);
            if (n && EtablissementChoisi && EtablissementOffre(genre, EtablissementChoisi, n))
                CocheCelluleOrientation(l->Canvas(), r);
        };
    };
    auto basculer = [this](std::vector<uint32_t>* lignes, OffreEtablissement genre) {
        return
            [this, lignes, genre](TVyxCustomList* l, int, int row, TypeToucheDeValidation&, bool& continuer) {
                // In creation the tick column changes nothing and leaves continuer true; on an
                // existing row the toggle is the whole action.
                continuer = (l->EtatSaisie & esCreation) != 0;
                if (continuer || !Modifiable)
                    return;
                const uint32_t n = DeLigneEta(*lignes, l, row);
                if (!n || !EtablissementChoisi)
                    return;
                // The option rows are links of the chosen speciality, so they mean nothing without
                // one.
                if (genre == OffreEtablissement::Option && !SpecialiteChoisie)
                    return;
                if (BasculerOffreEtablissement(genre, EtablissementChoisi, n))
                    MarquerEta();
                // Repainted without refilling: the ticked row stays where it is and joins the
                // offered ones at the top only at the next refill.
                for (TVyxSortedStringList* x : {ListeLV1, ListeOrientation, ListeSpecialite, ListeOptions})
                    x->Invalidate();
            };
    };
    // lire turns a record number into text when the cell is drawn; a row without a record gets the
    // background alone.
    auto texte = [](std::function<std::string(uint32_t)> lire, std::vector<uint32_t>* lignes) {
        return [lire = std::move(lire), lignes](TVyxCustomList* l, int, int row, vcl::TRect& r,
                                                TListVyxDrawState etat) {
            FondCelluleOrientation(l->Canvas(), r, etat);
            const uint32_t n = DeLigneEta(*lignes, l, row);
            if (n)
                TexteCelluleOrientation(l->Canvas(), r, lire(n));
        };
    };
    // Shared by the cell, the entry and the SurAccederInfoFantome handler, so they show the same
    // label; a missing record gives an empty one.
    auto libelleLangue = [](uint32_t n) {
        const auto x = LireEnregistrement<LV1>(n);
        return x ? x->Libelle.Texte() : std::string();
    };
    // The empty function leaves the creation row blank in the tick column.
    ListeLV1->AjouterColonne("1", 20, nullptr, CreationCelluleOrientation({}),
                             coche(&Langues, OffreEtablissement::Langue),
                             basculer(&Langues, OffreEtablissement::Langue), "");
    ListeLV1->AjouterColonne(
        "2", 142, nullptr,
        CreationCelluleOrientation([] { return TraduireCle("EcnEtablissementAccueilNouveau"); }),
        texte(libelleLangue, &Langues),
        [this, libelleLangue](TVyxCustomList* l, int col, int row, TypeToucheDeValidation& touche,
                              bool& continuer) {
            continuer = false;
            if (!Modifiable)
                return;
            const bool creation = l->EtatSaisie & esCreation;
            // n is 0 for a creation; an existing row without a record is left before any entry
            // opens.
            const uint32_t n = creation ? 0 : DeLigneEta(Langues, l, row);
            if (!creation && !n)
                return;
            std::string t = creation ? std::string() : libelleLangue(n);
            const std::string avant = t;
            // Entry is repeated until it is abandoned, left empty or unchanged, or accepted. t
            // lives outside the loop, so after a refusal the rejected text is still there to
            // correct.
            for (;;) {
                if (!SaisirDansCelluleListe(*l, TTypeDonnee::tdChaine, col, row, kLongueurLangue, !creation,
                                            false, TesterToucheEntree, touche, t))
                    break;
                // Cut before the comparison, so a text that differs only after the twelfth
                // character counts as unchanged: "Portugais LV2" becomes "Portugais LV".
                t = t.substr(0, size_t(kLongueurLangue));
                if (t.empty() || t == avant)
                    break;
                if (creation ? CreerLangue(t) : RenommerLangue(n, t)) {
                    MarquerEta();
                    break;
                }
                // a language changed meanwhile on another station: the table has said so
                if (!creation && !LanguePriseEta(t, n))
                    break;
                // Reached when a creation fails or when a rename meets a label another language
                // holds; the loop then asks again.
                QApplication::beep();
                AfficherMessage(true, " " + TraduireCle("EcnParametreOrientationLibelleAttribue"), "",
                                gmSimple, mbOK);
            }
            // Done on every way out of the loop, since a new label can change the language's place
            // in the order.
            RemplirLangues();
            Actualiser();
        },
        "");
    ListeLV1->SurAccederInfoFantome = [this, libelleLangue](vcl::TObject*, int, int row) {
        return libelleLangue(DeLigneEta(Langues, ListeLV1->Liste, row));
    };
    ListeLV1->SurRequeteSuppression = [this](vcl::TObject*, TListCoord) { return Modifiable; };
    ListeLV1->SurSuppression = [this](vcl::TObject*) { SupprimerLangue(false); };

    // This list and the two below only tick existing records: they have no creation drawing, and
    // their text columns have no edit handler.
    ListeOrientation->AjouterColonne("3", 20, TitreCelluleOrientation(nullptr, true), nullptr,
                                     coche(&Orientations, OffreEtablissement::Orientation),
                                     basculer(&Orientations, OffreEtablissement::Orientation), "");
    ListeOrientation->AjouterColonne("4", 82, TitreCelluleOrientation("EcnLstSelectionLibelleOr", false),
                                     nullptr,
                                     texte(
                                         [](uint32_t n) {
                                             std::string code;
                                             OrientationCodeDe(n, code);
                                             return code;
                                         },
                                         &Orientations),
                                     nullptr, "");
    ListeOrientation->AjouterColonne("5", 67, TitreCelluleOrientation("EcnLstSelectionCycleOr", false),
                                     nullptr,
                                     texte(
                                         [](uint32_t n) {
                                             std::string cycle;
                                             if (const auto o = LireEnregistrement<Orientation>(n))
                                                 OrientationLibelleCycle(o->Cycle, cycle);
                                             return cycle;
                                         },
                                         &Orientations),
                                     nullptr, "");
    ListeOrientation->SurSelection = [this](vcl::TObject*) {
        ChoisirOrientation(LigneChoisieEta(ListeOrientation));
    };

    ListeSpecialite->AjouterColonne("6", 20, nullptr, nullptr,
                                    coche(&Specialites, OffreEtablissement::Specialite),
                                    basculer(&Specialites, OffreEtablissement::Specialite), "");
    auto libelleSpecialite = [](uint32_t n) {
        const auto s = LireEnregistrement<Specialite>(n);
        return s ? s->Libelle.Texte() : std::string();
    };
    ListeSpecialite->AjouterColonne("7", 300, nullptr, nullptr, texte(libelleSpecialite, &Specialites),
                                    nullptr, "");
    ListeSpecialite->SurAccederInfoFantome = [this, libelleSpecialite](vcl::TObject*, int, int row) {
        return libelleSpecialite(DeLigneEta(Specialites, ListeSpecialite->Liste, row));
    };
    ListeSpecialite->SurSelection = [this](vcl::TObject*) {
        ChoisirSpecialite(LigneChoisieEta(ListeSpecialite));
    };

    ListeOptions->AjouterColonne("8", 20, nullptr, nullptr, coche(&Options, OffreEtablissement::Option),
                                 basculer(&Options, OffreEtablissement::Option), "");
    ListeOptions->AjouterColonne("9", 300, nullptr, nullptr,
                                 texte(
                                     [](uint32_t lien) {
                                         // Options holds the numbers of speciality-option links,
                                         // not of options, so an option shared by two specialities
                                         // is ticked separately for each.
                                         const auto r = LireEnregistrement<RelationSpecialiteOption>(lien);
                                         std::string t;
                                         if (r)
                                             OptionLibelleCompletDe(r->Option, t);
                                         return t;
                                     },
                                     &Options),
                                 nullptr, "");

    // without the right every list reads only
    ListeEtablissementAccueil->Liste->SetVyxOptions(m ? (AvecCreation | AvecSuppression | AvecModification)
                                                      : 0);
    ListeLV1->Liste->SetVyxOptions(m ? (AvecCreation | AvecSuppression | AvecModification) : 0);
    // Ticking counts as a modification, so these lists get that option but neither creation nor
    // deletion.
    for (TVyxSortedStringList* l : {ListeOrientation, ListeSpecialite, ListeOptions})
        l->Liste->SetVyxOptions(m ? AvecModification : 0);
    // The creation row is the one fixed row of the first two lists and exists only with the right
    // to modify.
    const int fixes = m ? 1 : 0;
    for (TVyxSortedStringList* l : {ListeEtablissementAccueil, ListeLV1}) {
        // A grid must keep at least one row beyond its fixed ones, so the row count is raised
        // before SetFixedRows: to 2 with the creation row, to 1 without.
        if (l->Liste->RowCount() <= fixes)
            l->Liste->SetRowCount(fixes + 1);
        l->Liste->SetFixedRows(fixes);
    }
    if (ListeOrientation->Liste->RowCount() <= 1)
        ListeOrientation->Liste->SetRowCount(2);
    ListeOrientation->Liste->SetFixedRows(1);
    for (TVyxSortedStringList* l : {ListeSpecialite, ListeOptions})
        l->Liste->SetFixedRows(0);
}

// Stays in department order; this list alone is not split into offered and other rows.
void TFicheEtablissementAccueil::RemplirEtablissements() {
    Etablissements.clear();
    for (const EtablissementEdite& e : EtablissementsParDepartement())
        Etablissements.push_back(e.Numero);
}

void TFicheEtablissementAccueil::RemplirLangues() {
    Langues.clear();
    for (const ElementListeOrientation& e : LanguesParLibelle())
        Langues.push_back(e.Numero);
    Langues = OffertsDAbord(Langues, OffreEtablissement::Langue, EtablissementChoisi);
}

void TFicheEtablissementAccueil::RemplirSpecialites() {
    Specialites.clear();
    for (const ElementListeOrientation& s : SpecialitesDeLOrientation(OrientationChoisie))
        Specialites.push_back(s.Numero);
    Specialites = OffertsDAbord(Specialites, OffreEtablissement::Specialite, EtablissementChoisi);
}

void TFicheEtablissementAccueil::RemplirOptions() {
    Options.clear();
    for (const OptionDeSpecialite& o : OptionsDeLaSpecialite(SpecialiteChoisie))
        Options.push_back(o.Lien);
    Options = OffertsDAbord(Options, OffreEtablissement::Option, EtablissementChoisi);
}

// Uses the three current choices, so set or clear them before calling. It changes the vectors
// only; the grids follow with Actualiser.
void TFicheEtablissementAccueil::ReconstruireTables() {
    RemplirEtablissements();
    RemplirLangues();
    Orientations.clear();
    for (const OrientationEditee& o : OrientationsParCode())
        Orientations.push_back(o.Numero);
    Orientations = OffertsDAbord(Orientations, OffreEtablissement::Orientation, EtablissementChoisi);
    RemplirSpecialites();
    RemplirOptions();
}

void TFicheEtablissementAccueil::Actualiser() {
    ListeEtablissementAccueil->DefinirNombreLignes(int(Etablissements.size()), 2, 0);
    ListeLV1->DefinirNombreLignes(int(Langues.size()), 2, 0);
    ListeOrientation->DefinirNombreLignes(int(Orientations.size()), 2, 0);
    ListeSpecialite->DefinirNombreLignes(int(Specialites.size()), 2, 0);
    ListeOptions->DefinirNombreLignes(int(Options.size()), 2, 0);
    for (TVyxSortedStringList* l :
         {ListeEtablissementAccueil, ListeLV1, ListeOrientation, ListeSpecialite, ListeOptions})
        l->Invalidate();
}

// To be called whenever SpecialiteChoisie changes. The whole caption, prefix included, is cut to
// 51 characters; without a speciality the general title returns.
void TFicheEtablissementAccueil::MettreAJourTitreOptions() {
    const auto s = LireEnregistrement<Specialite>(SpecialiteChoisie);
    if (s)
        PanelOption->SetCaption(
            (TraduireCle("EcnEtablissementAccueilOptionsDe") + " " + s->Libelle.Texte()).substr(0, 51));
    else
        PanelOption->SetCaption(TraduireCle("EcnEtablissementAccueilOptions"));
}

void TFicheEtablissementAccueil::ChoisirEtablissement(int ligne) {
    EtablissementChoisi =
        ligne > 0 && size_t(ligne) <= Etablissements.size() ? Etablissements[size_t(ligne - 1)] : 0;
    // Specialities depend on the orientation and options on the speciality, and the rows may be
    // reordered for the new establishment, so the later choices and their selections go before the
    // rebuild.
    OrientationChoisie = 0;
    SpecialiteChoisie = 0;
    ListeOrientation->ViderSelection();
    ListeSpecialite->ViderSelection();
    ListeOptions->ViderSelection();
    MettreAJourTitreOptions();
    ReconstruireTables();
    Actualiser();
}

void TFicheEtablissementAccueil::ChoisirOrientation(int ligne) {
    OrientationChoisie =
        ligne > 0 && size_t(ligne) <= Orientations.size() ? Orientations[size_t(ligne - 1)] : 0;
    SpecialiteChoisie = 0;
    ListeSpecialite->ViderSelection();
    ListeOptions->ViderSelection();
    RemplirSpecialites();
    // No speciality is chosen any more, so the options are emptied directly. Languages and
    // orientations are not refilled, which leaves the selected row in its place.
    Options.clear();
    MettreAJourTitreOptions();
    Actualiser();
}

void TFicheEtablissementAccueil::ChoisirSpecialite(int ligne) {
    // Only the options are refilled; the speciality rows keep their order, so the line just
    // selected still matches its record.
    SpecialiteChoisie = ligne > 0 && size_t(ligne) <= Specialites.size() ? Specialites[size_t(ligne - 1)] : 0;
    RemplirOptions();
    MettreAJourTitreOptions();
    ListeOptions->ViderSelection();
    Actualiser();
}

void TFicheEtablissementAccueil::SupprimerEtablissement() {
    if (!Modifiable)
        return;
    // The line is read from the list's selection, not from EtablissementChoisi; with nothing
    // selected the call does nothing.
    const int ligne = LigneChoisieEta(ListeEtablissementAccueil);
    const uint32_t n =
        ligne > 0 && size_t(ligne) <= Etablissements.size() ? Etablissements[size_t(ligne - 1)] : 0;
    if (n == 0)
        return;
    // An establishment in use is refused with a message, and the database is not marked.
    if (EtablissementAccueilUtilise(n))
        AfficherMessage(true, TraduireCle("EcnParametreOrientationSupprImpossible"), "", gmInformation, mbOK);
    else if (SupprimerEtablissementAccueil(n))
        MarquerEta();
    // Runs after a refusal too: all three choices are dropped, so no later step uses the number of
    // a deleted record.
    ListeEtablissementAccueil->ViderSelection();
    EtablissementChoisi = OrientationChoisie = SpecialiteChoisie = 0;
    MettreAJourTitreOptions();
    ReconstruireTables();
    Actualiser();
}

// Both the button and the list's own deletion arrive here, and only the button asks for the
// selection to be cleared. The confirmation is the first part of the condition, so the deletion
// runs only on Yes; ::tvl:: reaches the table function that this method's name hides.
void TFicheEtablissementAccueil::SupprimerLangue(bool viderSelection) {
    if (!Modifiable)
        return;
    const int ligne = LigneChoisieEta(ListeLV1);
    const uint32_t n = ligne > 0 && size_t(ligne) <= Langues.size() ? Langues[size_t(ligne - 1)] : 0;
    if (n == 0)
        return;
    // a language goes with every establishment's offer of it: asked first
    if (AfficherMessage(true, TraduireCle("EcnEtablissementAccueilConfirmerSuppressionLangue"), "",
                        gmConfirmation, mbOui | mbNon) == vcl::mrYes &&
        ::tvl::SupprimerLangue(n))
        MarquerEta();
    if (viderSelection)
        ListeLV1->ViderSelection();
    RemplirLangues();
    Actualiser();
}

} // namespace tvl
