#include "schoollife/followup/ListeSuivisNonRegles.h"

#include <QComboBox>
#include <QGroupBox>
#include <algorithm>
#include <array>

#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/Patience.h"
#include "controls/VclDessin.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/PeriodeAbsence.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnResponsablesEleve.h"
#include "platform/windows/CodePages.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/followup/CellulesSuivis.h"
#include "schoollife/followup/ChoixVueSuivi.h"
#include "schoollife/followup/ImpSuivisNonRegles.h"
#include "schoollife/followup/LignesSuivis.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

using namespace vcl;

namespace {

using G = ColonneVueSuivis;
constexpr uint8_t kAucunNonRegles = kGroupeTitreSuivisAucun, kEnvoiNonRegles = kGroupeTitreSuivisEnvoi,
                  kReponseNonRegles = kGroupeTitreSuivisReponse;
const std::array<ColonneVueSuivis, 13> kColonnesNonRegles = {{
        {"ColNom", nullptr, "EcnAffListeSuivisParEleveNom", kAucunNonRegles, false, {70, 90, 145, 145, 170, 220}},
        {"ColClasse", nullptr, "EcnAffListeSuivisParEleveClasse", kAucunNonRegles, false, {50, 60, 80, 90, 90, 120}},
        {"ColDate", nullptr, "EcnAffListeSuivisParEleveDate", kEnvoiNonRegles, false, {80, 80, 110, 110, 130, 150}},
        {"ColAction", nullptr, "EcnAffListeSuivisParEleveMode", kEnvoiNonRegles, false, {60, 60, 60, 60, 70, 80}},
        {"ColLettre", nullptr, "EcnAffListeSuivisParEleveLettre", kEnvoiNonRegles, false, {50, 60, 80, 90, 90, 120}},
        {"ColAgent", "EcnAffListeSuivisParEleveHintRespAdm", "EcnAffListeSuivisParEleveRespAdm", kEnvoiNonRegles, false,
         {50, 60, 80, 90, 90, 120}},
        {"ColInterlocuteur", "EcnAffListeSuivisParEleveHintRespEleve", "EcnAffListeSuivisParEleveRespEleve", kEnvoiNonRegles, false,
         {50, 60, 80, 90, 90, 120}},
        {"ColDateReponse", nullptr, "EcnAffListeSuivisParEleveDate", kReponseNonRegles, true, {62, 62, 70, 70, 80, 90}},
        {"ColActionReponse", nullptr, "EcnAffListeSuivisParEleveMode", kReponseNonRegles, true, {60, 60, 60, 60, 70, 80}},
        {"ColAgentReponse", nullptr, "EcnAffListeSuivisParEleveRespAdm", kReponseNonRegles, true, {50, 60, 80, 90, 90, 120}},
        {"ColInterlocuteurReponse", "EcnAffListeSuivisParEleveHintRespEleve", "EcnAffListeSuivisParEleveRespEleve", kReponseNonRegles,
         true, {50, 60, 80, 90, 90, 120}},
        {"ColCommentaire", nullptr, "EcnAffListeSuivisParEleveCommentaire", kAucunNonRegles, false, {70, 85, 135, 135, 150, 180}},
        {"ColRA", "EcnAffListeSuivisEnCoursRegle", "EcnAffGrilleAbsRetEleveRA", kAucunNonRegles, false, {25, 25, 25, 25, 35, 45}},
}};

struct EtatListeSuivisNonRegles {
    bool Actif = false;
    bool Creation = false;
    bool Remplissage = false;
    // the cursors placed by the view itself, not moved by the user
    bool PlacementCurseurs = false;
    // kept across activations
    std::string Tri1, Tri2;
};
EtatListeSuivisNonRegles etatNonRegles;
TFicheListeSuivisNonRegles* ficheNonRegles = nullptr;

// The kinds' colours of an object row.
TColor CouleurGenreNonRegles(uint8_t genre) {
    switch (genre) {
    case kSuiviAbsence: return TColor(0x00B3DEF5);
    case kSuiviAbsenceRepas: return TColor(0x00EFFFDA);
    case kSuiviRetard: return TColor(0x00FFDEDA);
    default: return clWhite;
    }
}

void ConstruireNonRegles() {
    EtatSuivis.Vue = kVueSuivisNonRegles;
    EtatSuivis.GenreFiltre = GenreVueSuivis();
    ConstruireLignesSuivisClasses(ClassesVueSuivis(), PeriodeVueSuivis());
}

// The fact's own text, after its kind.
std::string TexteFaitNonRegles(const LigneSuivi& l) {
    std::string texte;
    if (l.Genre == kSuiviAbsence) {
        TTableStockage* t = UniteAbsences().Table();
        if (!t) return texte;
        TPositionSauvee garde(t);
        if (!StockageAllerAuRecord(t, l.NumeroFait)) return texte;
        texte = TraduireCle("EcnAffListeSuivisEnCoursAbsence") + " " + AbsenceTextePeriode(false) + " - ";
        if (const auto m = AbsenceCourante().Motif ? LireEnregistrement<MotifAbsence>(AbsenceCourante().Motif) : std::nullopt)
            texte += m->Libelle.Texte();
    } else if (l.Genre == kSuiviRetard) {
        TTableStockage* t = UniteRetards().Table();
        if (!t) return texte;
        TPositionSauvee garde(t);
        if (!StockageAllerAuRecord(t, l.NumeroFait)) return texte;
        texte = TraduireCle("EcnAffListeSuivisEnCoursRetard") + " " + RetardTexteDate() + " " + RetardTexteHeure() + " - ";
        if (const auto m = RetardCourant().Motif ? LireEnregistrement<MotifRetard>(RetardCourant().Motif) : std::nullopt)
            texte += m->Libelle.Texte();
    } else if (l.Genre == kSuiviAbsenceRepas) {
        TTableStockage* t = UniteAbsencesRepas().Table();
        if (!t) return texte;
        TPositionSauvee garde(t);
        if (!StockageAllerAuRecord(t, l.NumeroFait)) return texte;
        std::string repas;
        FormaterAbsenceRepas(repas);
        texte = TraduireCle("EcnAffListeSuivisEnCoursAbsenceRepas") + " " + repas;
    }
    return texte;
}

} // namespace

std::string ColonneTriSuivisNonRegles(int curseur) { return curseur == 1 ? etatNonRegles.Tri1 : etatNonRegles.Tri2; }

void DefinirColonnesTriSuivisNonRegles(const std::string& tri1, const std::string& tri2) {
    etatNonRegles.Tri1 = tri1;
    etatNonRegles.Tri2 = tri2;
}

std::string TexteCompteSuivisNonRegles(uint32_t n, const char* aucun, const char* un, const char* plusieurs) {
    if (n == 0) return TraduireCle(aucun);
    if (n == 1) return TraduireCle(un);
    return std::to_string(n) + TraduireCle(plusieurs);
}

namespace {

// The cells of "ColNom", "ColClasse" and the rest of an object row; the follow-up cells draw the
// action rows.
void DessinerObjetSuivisNonRegles(TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState etat) {
    auto* sl = static_cast<TVyxStringList*>(liste);
    const std::string nom = sl->LireNomColonneAffichee(col + 1);
    TCanvas& c = liste->Canvas();
    const int position = row - liste->FixedRows() + 1;
    const auto ligne = position >= 1 ? LigneSuiviALaPosition(uint32_t(position)) : std::nullopt;
    const bool choisie = etat & gdSelected;
    if (!ligne || !ligne->NonRegle) {
        c.Brush.Color = clWhite;
        c.Font.SetColor(clBlack);
        c.Font.SetStyle(TFontStyles());
        c.FillRect(r);
        return;
    }
    c.Font.SetStyle(fsBold);
    c.Brush.Color = choisie ? clHighlight : CouleurGenreNonRegles(ligne->Genre);
    c.Font.SetColor(choisie ? clHighlightText : clBlack);
    std::string texte;
    TRect t = r;
    int marge = 2;
    if (nom == "ColNom" || nom == "ColClasse") {
        c.FillRect(t);
        TTableStockage* te = UniteEleves().Table();
        if (te) {
            TPositionSauvee garde(te);
            if (StockageAllerAuRecord(te, ligne->Eleve)) {
                if (nom == "ColNom") {
                    std::string prenom;
                    LirePrenomNormaliseEleveCourant(prenom);
                    texte = EleveCourant().Nom.Texte() + " " + prenom;
                } else {
                    double debut = 0, fin = 0;
                    AnneeScolairePanel(debut, fin);
                    LireClassesEleveCourantEntreDates(texte, debut, fin);
                }
            }
        }
        if (nom == "ColNom") {
            const int milieu = (t.Top + t.Bottom) / 2;
            if (PeutModifierSuivis()) DessinerImageAjoutSuivi(c, t.Left + 1, milieu);
            // a read-only list shows every action and opens nothing: no collapsed or expanded mark
            const bool basculable = (liste->VyxOptions() & AvecModification) && liste->Editable;
            if (basculable && !LigneFaitAUnSeulSuivi(*ligne)) DessinerImageDeploiementSuivi(c, t.Left + 20, milieu, ligne->Genre, ligne->Deploye != 0);
            t.Left += 40;
            marge = 0;
        }
    } else {
        // one text from "ColDate" to the last column
        TInfosDessin infos;
        sl->CalculerInfosDessin(infos);
        const int positionDate = sl->LirePositionAfficheeColonne(sl->LireNumeroColonne("ColDate"));
        for (int p = col; p >= positionDate && p >= 1; --p) t.Left -= sl->LireLargeurColonne(sl->LireNumeroColonneAffichee(p)) + infos.LigneV;
        for (int p = col + 2; sl->LireNumeroColonneAffichee(p) > 0; ++p)
            t.Right += sl->LireLargeurColonne(sl->LireNumeroColonneAffichee(p)) + infos.LigneV;
        c.FillRect(t);
        texte = TexteFaitNonRegles(*ligne);
    }
    DessinerTexteCellule(c, t, marge, 2, texte, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
}

} // namespace

// ---------------------------------------------------------------- the form

TFicheListeSuivisNonRegles::TFicheListeSuivisNonRegles(QWidget* owner)
    : TFicheVueSuivis("FicheListeSuivisNonRegles", "ListeSuivisNonRegles", false, owner) {
    // what a kind without titles (the infirmary's) leaves shown
    PanelTitre->SetCaption(TraduireCle("EcnAffListeSuivisEnCoursTitre"));
    PanelTitreListe->SetCaption(TraduireCle("EcnAffListeSuivisEnCoursTitreListe"));
}

void TFicheListeSuivisNonRegles::FormCreate() {
    CreerLignesSuivis();
    ClassesInitialiserSelectionCourante(ClasseMemoriseeComboBox);
    RemplirComboClassesVueSuivis(*this);
    AppliquerComboClassesVueSuivis(*this);
    RemplirComboGenreVueSuivis(*this);
    QObject::connect(CBClasses, &QComboBox::activated, this, [this] { CBClassesChange(); });
    QObject::connect(ComboChoixAbsRet, &QComboBox::activated, this, [this] { ComboChoixAbsRetChange(); });
    BrancherParcoursVueSuivis(Liste, true, [this](int x, int y) { CliquerNomOuClasse(x, y); });
    Liste->SurSelection = [this](TObject*) { SurSelection(); };
    Liste->SurTrierColonnes = [this](TObject*, TypeTrisChanges) { SurTrierColonnes(); };
    Liste->SurInverserTri = [this](TObject*, TypeTrisChanges) { SurTrierColonnes(); };
    PanelAffichageSuivi->OnPostResize = [this](TObject*) { Dimensionner(); };
    InitialiserListe();
    DefinirLignesListeSuivis(Liste, etatNonRegles.Tri1, etatNonRegles.Tri2);
    GBResponsables->show();
}

void TFicheListeSuivisNonRegles::CliquerNomOuClasse(int x, int y) {
    // past the "add" mark, the pupil's or the class cell of a fact opens or closes it: an edit of the
    // cell, which a read-only list does not make (the fact's flag is written)
    if (x <= 18 || Liste->NombreLignesSelectionnees() != 1 || !ListeModifiableVueSuivis(Liste)) return;
    TInfosDessin infos;
    Liste->CalculerInfosDessin(infos);
    const TListCoord c = Liste->CalculerCelluleDuPoint(x, y, infos);
    const std::string nom = Liste->LireNomColonneAffichee(c.X + 1);
    if (nom != "ColNom" && nom != "ColClasse") return;
    const auto ligne = LigneDeLaRangeeSuivis(Liste, c.Y);
    if (!ligne || !ligne->NonRegle || LigneFaitAUnSeulSuivi(*ligne) || int(PositionLigneSuivi(ligne->NumeroSuivi)) != Liste->LigneSelectionnee(1))
        return;
    BasculerDeploiementSuivi(Liste);
    DefinirLignesListeSuivis(Liste, etatNonRegles.Tri1, etatNonRegles.Tri2);
}

void TFicheListeSuivisNonRegles::InitialiserListe() {
    Liste->move(0, Liste->y());
    Liste->ViderSelection();
    DeclarerColonnesVueSuivis(Liste, kColonnesNonRegles, false);
    Liste->DefinirLibelleTri(1, TraduireCle("TvlConstTri1"));
    Liste->DefinirLibelleTri(2, TraduireCle("TvlConstTri2"));
    etatNonRegles.PlacementCurseurs = true;
    Liste->DefinirColonneTri(1, etatNonRegles.Tri1.empty() ? "ColNom" : etatNonRegles.Tri1);
    Liste->DefinirColonneTri(2, etatNonRegles.Tri2.empty() ? "ColClasse" : etatNonRegles.Tri2);
    etatNonRegles.PlacementCurseurs = false;
    // as the per-pupil list: read-only without the right to enter absences, not only in consultation
    DefinirEditionVueSuivis(Liste, EditionPermiseVueSuivis());
}

void TFicheListeSuivisNonRegles::ActualiserTitres() {
    const uint8_t genre = GenreVueSuivis();
    if (genre > 3) return;
    const std::vector<uint32_t> classes = ClassesVueSuivis();
    const uint32_t classe = classes.size() == 1 ? classes.front() : 0;
    const double de = VieScolaire.DateDebut, a = VieScolaire.DateFin;
    // unsettled absences that meet the period, of the class's pupils (0: of everybody)
    uint32_t absences = 0;
    {
        std::vector<uint32_t> eleves = classe ? ElevesDeClasseEntreDates(classe, de, a) : std::vector<uint32_t>{};
        std::sort(eleves.begin(), eleves.end());
        struct Compte {
            uint32_t n = 0;
            uint32_t classe = 0;
            const std::vector<uint32_t>* eleves = nullptr;
        } compte{0, classe, &eleves};
        if (UniteAbsences().Table())
            AbsencesParcourir(
                    [](void* d) {
                        auto& k = *static_cast<Compte*>(d);
                        const Absence& ab = AbsenceCourante();
                        if (!ab.Regle && AbsenceDansDatesVieScolaire(VieScolaire) &&
                            (k.classe == 0 || std::binary_search(k.eleves->begin(), k.eleves->end(), ab.Eleve)))
                            ++k.n;
                        return false;
                    },
                    &compte);
        absences = compte.n;
    }
    const uint32_t retards = CompterRetardsNonRegles(classe, de, a);
    const uint32_t repas = CompterRepasNonReglesClasse(classe, de, a);
    const std::string tAbs = TexteCompteSuivisNonRegles(absences, "EcnAffListeSuivisEnCoursAucuneAbsence", "EcnAffListeSuivisEnCours1Absence",
                                                        "EcnAffListeSuivisEnCoursAbsences");
    const std::string tRet = TexteCompteSuivisNonRegles(retards, "EcnAffListeSuivisEnCoursAucunRetard", "EcnAffListeSuivisEnCours1Retard",
                                                        "EcnAffListeSuivisEnCoursRetards");
    const std::string tRep = TexteCompteSuivisNonRegles(repas, "EcnAffListeSuivisEnCoursAucuneAbsenceRepas",
                                                        "EcnAffListeSuivisEnCours1AbsenceRepas", "EcnAffListeSuivisEnCoursAbsencesRepas");
    auto accord = [](uint32_t n, const char* singulier, const char* pluriel) { return TraduireCle(n <= 1 ? singulier : pluriel); };
    std::string liste, titre;
    switch (genre) {
    case 0:
        liste = "  " + tAbs + " " + TraduireCle("EcnAffListeSuivisEnCoursEt") + " " + tRet + " " + TraduireCle("EcnAffListeSuivisEnCoursNonRegles");
        titre = "EcnAffListeSuivisEnCoursTitreAbsetRetEtAR";
        break;
    case 1:
        liste = "  " + tAbs + " " + accord(absences, "EcnAffListeSuivisEnCoursNonReglee", "EcnAffListeSuivisEnCoursNonReglees");
        titre = "EcnAffListeSuivisEnCoursTitreAbs";
        break;
    case 2:
        liste = "  " + tRet + " " + accord(retards, "EcnAffListeSuivisEnCoursNonRegle", "EcnAffListeSuivisEnCoursNonRegles");
        titre = "EcnAffListeSuivisEnCoursTitreRet";
        break;
    default:
        liste = "  " + tRep + " " + accord(repas, "EcnAffListeSuivisEnCoursNonReglee", "EcnAffListeSuivisEnCoursNonReglees");
        titre = "EcnAffListeSuivisEnCoursTitreAbsRep";
        break;
    }
    PanelTitreListe->SetCaption(liste);
    PanelTitre->SetCaption(TraduireCle(titre));
}

void TFicheListeSuivisNonRegles::Dimensionner() {
    AppliquerTailleVueSuivis(Liste, kColonnesNonRegles);
    PlacerListeVueSuivis(*this);
}

void TFicheListeSuivisNonRegles::SurSelection() {
    const std::vector<LigneSuivi> lignes = LignesSelectionneesSuivis(Liste);
    if (!lignes.empty()) {
        if (TTableStockage* t = UniteEleves().Table()) StockageAllerAuRecord(t, lignes.front().Eleve);
        if (TTableStockage* t = UniteSuivis().Table(); t && lignes.front().NumeroSuivi) StockageAllerAuRecord(t, lignes.front().NumeroSuivi);
    }
    std::vector<uint32_t>& courants = ElevesCourants();
    if (lignes.empty()) {
        GBResponsables->setTitle(AnsiToQString(TraduireCle("EcnAffGrilleAbsRetEleveResponsablesDeLEleve")));
    } else if (lignes.size() == 1) {
        courants.assign(1, lignes.front().Eleve);
        GBResponsables->setTitle(
                AnsiToQString(TraduireCle("EcnAffGrilleAbsRetEleveResponsablesDe") + " " + NomEleveVueSuivis(lignes.front().Eleve, 2)));
    } else {
        courants.clear();
        for (auto it = lignes.rbegin(); it != lignes.rend(); ++it) courants.push_back(it->Eleve);
        GBResponsables->setTitle(QString());
    }
    ActualiserContacts();
}

void TFicheListeSuivisNonRegles::ActualiserContacts() {
    const std::vector<LigneSuivi> lignes = LignesSelectionneesSuivis(Liste);
    AfficherContactsVueSuivis(*this, lignes.size() == 1 ? lignes.front().Eleve : 0);
}

void TFicheListeSuivisNonRegles::SurTrierColonnes() {
    if (etatNonRegles.PlacementCurseurs) return;
    const auto premiere = Liste->NombreLignesSelectionnees() > 0 ? LigneSuiviALaPosition(uint32_t(Liste->LigneSelectionnee(1))) : std::nullopt;
    if (!etatNonRegles.Creation) PatienterPendantProcedure(TraduireCle("TvlConstTraitementNonRegles"), ConstruireNonRegles);
    Liste->ViderSelection();
    // only the pupil, the class and the date sort the rows
    auto triable = [](const std::string& n) { return n == "ColNom" || n == "ColClasse" || n == "ColDate"; };
    etatNonRegles.PlacementCurseurs = true;
    if (!triable(Liste->LireColonneTri(1))) Liste->DefinirColonneTri(1, "ColNom");
    if (!triable(Liste->LireColonneTri(2))) Liste->DefinirColonneTri(2, "ColClasse");
    etatNonRegles.PlacementCurseurs = false;
    etatNonRegles.Tri1 = Liste->LireColonneTri(1);
    etatNonRegles.Tri2 = Liste->LireColonneTri(2);
    DefinirLignesListeSuivis(Liste, etatNonRegles.Tri1, etatNonRegles.Tri2);
    if (premiere)
        if (const uint32_t p = PositionLigneSuivi(premiere->NumeroSuivi, premiere->NumeroSousLigne)) Liste->SelectionnerLigne(int(p));
    Liste->Invalidate();
}

void TFicheListeSuivisNonRegles::CBClassesChange() {
    Liste->ViderSelection();
    AppliquerComboClassesVueSuivis(*this);
    ActualiserPanelElevesSelection(true);
    ActualiserSuivisNonRegles();
}

void TFicheListeSuivisNonRegles::ComboChoixAbsRetChange() {
    Liste->ViderSelection();
    GBResponsables->setTitle(AnsiToQString(TraduireCle("EcnAffGrilleAbsRetEleveResponsablesDeLEleve")));
    AppliquerComboGenreVueSuivis(*this);
    etatNonRegles.Remplissage = true;
    ConstruireNonRegles();
    InitialiserListe();
    DefinirLignesListeSuivis(Liste, etatNonRegles.Tri1, etatNonRegles.Tri2);
    ActualiserTitres();
    Dimensionner();
    etatNonRegles.Remplissage = false;
}

// ---------------------------------------------------------------- the view's routines

namespace {

void ModificationPeriodeNonRegles(TFichePeriodeAbsence*, const PeriodeDates& p) {
    DefinirPeriodeVieScolaire(p.Debut, p.Fin);
    if (!etatNonRegles.Remplissage) ActualiserSuivisNonRegles();
}

TEcranAncre<TFicheListeSuivisNonRegles> ecranNonRegles = [] {
    using F = TFicheListeSuivisNonRegles;
    TEcranAncre<F> e(&ficheNonRegles, &etatNonRegles.Actif);
    e.Panneaux = {&F::PanelListeSuivi};
    e.Masquer = true;
    e.SuivreTailleHote = true;
    e.SurCreer = [](F& f, QWidget*, int32_t) {
        DefinirVueSuiviCourante(kVueSuiviNonRegles);
        etatNonRegles.Creation = true;
        f.FormCreate();
    };
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        f.PanelListeSuivi->SetAlign(TAlign::alClient);
        PoserBoutonsVueSuivis(f);
        AttacherInfosResponsablesEleve(f.PanelFondResponsables, f.PanelFondContacts);
        DefinirListeSuivisEnFace(f.Liste, ConstruireNonRegles, DessinerObjetSuivisNonRegles, false);
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        ActualiserSuivisNonRegles();
        // the rows of the pupils current elsewhere
        for (uint32_t eleve : ElevesCourants())
            for (uint32_t p = 1; p <= LignesSuivisNombre(); ++p)
                if (const auto l = LigneSuiviALaPosition(p); l && l->Eleve == eleve) f.Liste->SelectionnerLigne(int(p));
        if (f.Liste->NombreLignesSelectionnees() > 0) f.SurSelection();
        if (QWidget* boutons = BoutonsChoixVueSuivi()) boutons->show();
        AfficherPeriodeVueSuivis(f, ModificationPeriodeNonRegles);
        etatNonRegles.Creation = false;
    };
    e.SurRetirer = [](F& f) {
        RendreBoutonsChoixVueSuivi();
        OublierListeSuivisEnFace(f.Liste);
    };
    e.SurRendre = [](F&) { RendreVueSuivis(kVueSuiviNonRegles); };
    e.SurRedimensionner = [](F& f, QWidget*) { f.Dimensionner(); };
    e.SurActualiser = [](F& f, int32_t) {
        etatNonRegles.Remplissage = true;
        PatienterPendantProcedure(TraduireCle("TvlConstTraitementNonRegles"), ConstruireNonRegles);
        DefinirLignesListeSuivis(f.Liste, etatNonRegles.Tri1, etatNonRegles.Tri2);
        f.ActualiserTitres();
        f.Dimensionner();
        f.ActualiserContacts();
        etatNonRegles.Remplissage = false;
    };
    return e;
}();

} // namespace

void AfficherSuivisNonRegles(QWidget* hote) {
    if (etatNonRegles.Actif || VueSuiviCourante() == kVueSuiviNonRegles) return;
    ecranNonRegles.Afficher(hote);
}

void RetirerSuivisNonRegles() {
    if (!etatNonRegles.Actif || VueSuiviCourante() != kVueSuiviNonRegles) return;
    ecranNonRegles.Retirer();
}

void ActualiserSuivisNonRegles() {
    if (VueSuiviCourante() != kVueSuiviNonRegles) return;
    ecranNonRegles.Actualiser();
}

void DimensionnerSuivisNonRegles() { ecranNonRegles.Redimensionner(); }

TFicheListeSuivisNonRegles* FicheListeSuivisNonRegles() { return ecranNonRegles.FicheAffichee(); }

SourceImpSuivisNonRegles SourceEcranSuivisNonRegles() {
    SourceImpSuivisNonRegles s;
    TFicheListeSuivisNonRegles* f = FicheListeSuivisNonRegles();
    if (!f) return s;
    s.Classes = ClassesVueSuivis();
    s.Periode = PeriodeVueSuivis();
    s.Genre = GenreVueSuivis();
    s.TexteGenre = QStringToAnsi(f->ComboChoixAbsRet->currentText());
    s.TitreEcran = f->PanelTitre->Caption();
    s.Tri1 = ColonneTriSuivisNonRegles(1);
    s.Tri2 = ColonneTriSuivisNonRegles(2);
    s.GrandEcran = GrandEcranAbsRet();
    return s;
}

bool LancerImpSuivisNonRegles(bool requeteSeule) {
    if (!FicheListeSuivisNonRegles() || VueSuiviCourante() != kVueSuiviNonRegles) return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpSuivisNonRegles>(SourceEcranSuivisNonRegles());
}

void InitialiserListeSuivisNonRegles() {
    etatNonRegles = {};
    InscrireVueSuivi(kVueSuiviNonRegles, VueEcran(AfficherSuivisNonRegles, RetirerSuivisNonRegles, [](int32_t) { ActualiserSuivisNonRegles(); }, DimensionnerSuivisNonRegles));
}

void FinaliserListeSuivisNonRegles() {
    ecranNonRegles.Finaliser();
    etatNonRegles = {};
}

} // namespace tvl
