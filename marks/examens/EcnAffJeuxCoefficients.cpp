/*
 * Shows and edits a class's coefficient sets: a grid of services against the standard and the
 * sets, a row counting pupils per column, and the list of pupils with the set of each. The rows
 * come from the shared JeuxCoefficientsEcran, rebuilt for a class and a period, and DeclarerListes
 * then recreates the columns from them. Edits check the rights, write to the tables through the
 * current record, then call Reconstruire to reload and redraw. The free functions at the end open,
 * refresh and close the screen and change the set of one or several pupils.
 */
#include "marks/examens/EcnAffJeuxCoefficients.h"

#include <QListWidget>
#include <QPointer>
#include <algorithm>

#include "basefile/OuvertureBase.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/SaisieCelluleListe.h"
#include "dialogs/EcnSaisieChaine.h"
#include "foundation/LongSet.h"
#include "marks/examens/TvlAffJeuxCoefficients.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnEleve.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/notes/ListeServices.h"
#include "tables/Referentiels.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlJeuCoefficient.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlRelationNiveauPeriode.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlService.h"

namespace tvl {

TFicheAffichageJeuxCoefficients* FicheAffichageJeuxCoefficients = nullptr;

namespace {

// Three fixed title rows come before the services, so service 0 is on grid row 3.
constexpr int kLignesTitre = 3;
constexpr int kLargeurService = 120, kLargeurCoefficient = 50, kLargeurBarre = 16;
constexpr vcl::TColor kJauneEcnAffJeuxCoefficients = 0x80FFFF, kJauneClair = 0xBBFFFF;
// A TNote counts 256 to the unit here, so 99.00 is held as 25344.
constexpr TNote kCoefficientMaximumEcnAffJeuxCoefficients = 99 * 256;

bool ouvertEcnAffJeuxCoefficients = false;
// The presses on the set titles, for the renaming by a second press.
int compteurAppuis = 0;

DonneesJeuxCoefficients& D_EcnAffJeuxCoefficients() { return JeuxCoefficientsEcran; }
TFicheAffichageJeuxCoefficients* F_EcnAffJeuxCoefficients() { return FicheAffichageJeuxCoefficients; }

// Professor numbers 0 and 1 both pass; any other number is a teacher, for whom the entry of
// coefficients and the changes of set are refused.
bool SansProfesseur() { return ProfesseurConnecte == 0 || ProfesseurConnecte == 1; }
bool EnModification() { return ModeAcces == kAccesModification; }
bool AdministrateurEcnAffJeuxCoefficients() { return EstAdministrateurEnModification(); }

void MessageEcnAffJeuxCoefficients(const std::string& texte) { AfficherMessage(true, texte, "", gmSimple, mbOK); }

void TexteEcnAffJeuxCoefficients(vcl::TCanvas& c, const vcl::TRect& r, const std::string& t, vcl::TColor fond, vcl::TColor encre, uint32_t format) {
    c.Brush.Color = fond;
    c.FillRect(r);
    c.Font.SetColor(encre);
    c.Font.SetStyle(vcl::fsBold);
    DessinerTexteCellule(c, r, 3, 0, t, format | vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX);
}

// Gives nullptr for a title row or a row past the data, which the drawing routines rely on. The
// pointer goes into Lignes and must not be kept across a rebuild.
const LigneJeuxCoefficients* LigneDe(int row) {
    const int i = row - kLignesTitre;
    return i >= 0 && i < int(D_EcnAffJeuxCoefficients().Lignes.size()) ? &D_EcnAffJeuxCoefficients().Lignes[size_t(i)] : nullptr;
}
// One title row here, so row 1 is pupil 0. The same limits as for LigneDe apply to the pointer.
const EleveJeuxCoefficients* EleveDe(int row) {
    const int i = row - 1;
    return i >= 0 && i < int(D_EcnAffJeuxCoefficients().Eleves.size()) ? &D_EcnAffJeuxCoefficients().Eleves[size_t(i)] : nullptr;
}

// The coefficient column of a grid column: 0 the standard, i set i; -1 another column.
int ColonneCoefficient(TVyxStringList* l, int col) {
    // The list numbers its displayed columns from 1 while col starts at 0.
    const std::string nom = l->LireNomColonneAffichee(col + 1);
    // The service columns and the filler column "1000" are ruled out before std::stoi, which would
    // throw on a name such as "ColServiceMatiere". The names left are the decimal numbers given by
    // DeclarerListes.
    if (nom.empty() || nom == "1000" || nom.rfind("ColService", 0) == 0) return -1;
    const int i = std::stoi(nom);
    // With two sets the valid answers are 0, 1 and 2.
    return i >= 0 && i <= int(D_EcnAffJeuxCoefficients().Jeux.size()) ? i : -1;
}

// One of the pupil's services over the year lets his coefficients change for the period.
bool EleveJeuCoefficientsModifiable(uint32_t eleve, uint32_t periode) {
    // The walk's callback is a plain function that captures nothing, so the period and the answer
    // travel through this structure. Period 1 is passed on as 0, as EditerCoefficient does.
    struct Etat {
        uint32_t Periode;
        bool Modifiable;
    } etat{periode == 1 ? 0 : periode, false};
    // Both tables are moved below, so their positions are saved for the caller.
    TPositionSauvee ge(UniteEleves().Table()), gs(UniteServices().Table());
    if (!StockageAllerAuRecord(UniteEleves().Table(), eleve)) return false;
    const double debut = LireCalendrier().PremierJour;
    EleveParcourirServices(
        [](void* p) {
            auto* e = static_cast<Etat*>(p);
            e->Modifiable = ServiceCoefficientModifiablePeriode(NumeroCourant(UniteServices()), e->Periode);
            // Returning true ends the walk: one modifiable service is enough, and the others need
            // not be read.
            return e->Modifiable;
        },
        &etat, debut, debut + 364);
    return etat.Modifiable;
}

// A coefficient typed in the cell, between 0 and 99.00; false when the entry is abandoned or refused.
bool SaisirCoefficient(TVyxCustomList* liste, int col, int row, TNote& valeur) {
    TypeToucheDeValidation touche{};
    std::string texte = MoyenneEnTexte(valeur, false);
    if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 6, true, true, TesterToucheEntree, touche, texte))
        return false;
    // Text that does not give a numeric mark is refused with the same message as a value above the
    // maximum.
    const TNote v = TexteEnMoyenne(texte);
    if (!NoteEstNumerique(v) || v > kCoefficientMaximumEcnAffJeuxCoefficients) {
        MessageEcnAffJeuxCoefficients(TraduireCle("EcnAffJeuxCoefficientsCoefficientRefuse"));
        return false;
    }
    // Written last, so the caller's value is unchanged after an abandoned or refused entry.
    valeur = v;
    return true;
}

// Builds one sentence from four translated pieces. A service attached to another is called a
// sub-service; one that cannot be found gets the plain service wording.
void SignalerService(uint32_t service, const char* cle1, const char* cle2) {
    TPositionSauvee g(UniteServices().Table());
    const bool sous = StockageAllerAuRecord(UniteServices().Table(), service) && ServiceDonnerRattachement() != 0;
    MessageEcnAffJeuxCoefficients(TraduireCle("TvlSaisieCe") + " " + TraduireCle(sous ? "TvlSaisieSousService" : "TvlSaisieService") + " " + TraduireCle(cle1) +
            " " + TraduireCle(cle2));
}

// The row's group service holds no pupil of the class over the year.
bool LigneSansClasse(const LigneJeuxCoefficients& l) {
    // Rows of a whole class, rows without a group and rows that no longer match the list of
    // services all answer false, so they are never treated as empty.
    const std::vector<LigneService>& ls = ListeServices().Lignes;
    if (l.LigneListe < 0 || size_t(l.LigneListe) >= ls.size()) return false;
    const LigneService& s = ls[size_t(l.LigneListe)];
    if (s.Classe != 0 || s.Groupe == 0) return false;
    // The year is sampled once a week, from day 0 to day 364, which makes 53 dates. The first date
    // with a pupil of the class ends the search.
    const double debut = LireCalendrier().PremierJour;
    for (double d = debut; d <= debut + 364; d += 7)
        if (GroupeAEleveDansClasses(s.Groupe, {D_EcnAffJeuxCoefficients().Classe}, d)) return false;
    return true;
}

} // namespace

// ---- The form ---------------------------------------------------------------------------------

TFicheAffichageJeuxCoefficients::TFicheAffichageJeuxCoefficients(QWidget* owner) : vcl::TForm(owner) {
    // Builds the controls and connects them, without loading any data; the rows arrive with
    // RafraichirJeuxCoefficients.
    setObjectName("FicheAffichageJeuxCoefficients");
    auto panneau = [](QWidget* parent, const char* nom) {
        auto* p = new TVyxPanel(parent);
        p->setObjectName(nom);
        return p;
    };
    auto etiquette = [](QWidget* parent, const char* nom) {
        auto* l = new vcl::TLabel(parent);
        l->setObjectName(nom);
        return l;
    };
    auto liste = [](QWidget* parent, const char* nom) {
        auto* l = new TVyxStringList(parent);
        l->setObjectName(nom);
        return l;
    };
    PanelJeuxCoefficients = panneau(this, "PanelJeuxCoefficients");
    PanelGaucheTitreJeuxCoefficients = panneau(PanelJeuxCoefficients, "PanelGaucheTitreJeuxCoefficients");
    PanelGaucheTitreJeuxCoefficients->SetColor(vcl::clAqua);
    LabelTitreJeuxCoefficients = etiquette(PanelGaucheTitreJeuxCoefficients, "LabelTitreJeuxCoefficients");
    LabelTitreJeuxCoefficients->Font().SetStyle(vcl::fsBold);
    LabelClasse = etiquette(PanelGaucheTitreJeuxCoefficients, "LabelClasse");
    ComboClasse = vcl::Child<QComboBox>(PanelGaucheTitreJeuxCoefficients, "ComboClasse");
    PanelDroitTitreJeuxCoefficients = panneau(PanelJeuxCoefficients, "PanelDroitTitreJeuxCoefficients");
    PanelDroitTitreJeuxCoefficients->SetColor(vcl::clAqua);
    PanelAffichageJeuxCoefficients = panneau(PanelJeuxCoefficients, "PanelAffichageJeuxCoefficients");
    PanelGaucheJeuxCoefficients = panneau(PanelAffichageJeuxCoefficients, "PanelGaucheJeuxCoefficients");
    ListeJeuxCoefficients = liste(PanelGaucheJeuxCoefficients, "ListeJeuxCoefficients");
    PanelTitreListeTotal = panneau(PanelGaucheJeuxCoefficients, "PanelTitreListeTotal");
    PanelTitreListeTotal->SetColor(vcl::clWhite);
    ListeTotal = liste(PanelGaucheJeuxCoefficients, "ListeTotal");
    PanelBoutons = panneau(PanelGaucheJeuxCoefficients, "PanelBoutons");
    BtnCreer = vcl::Child<vcl::TButton>(PanelBoutons, "BtnCreer");
    BtnSupprimer = vcl::Child<vcl::TButton>(PanelBoutons, "BtnSupprimer");
    PanelDroitJeuxCoefficients = panneau(PanelAffichageJeuxCoefficients, "PanelDroitJeuxCoefficients");
    ListeJeuEleve = liste(PanelDroitJeuxCoefficients, "ListeJeuEleve");
    PanelCommentaire = panneau(PanelDroitJeuxCoefficients, "PanelCommentaire");
    LabelCommentaire = etiquette(PanelCommentaire, "LabelCommentaire");
    LabelCommentaire->SetWordWrap(true);
    LabelAucuneDonnee = etiquette(PanelJeuxCoefficients, "LabelAucuneDonnee");
    LabelAucuneDonnee->Font().SetColor(vcl::clRed);
    LabelAucuneDonnee->Font().SetStyle(vcl::fsBold);

    // Runs for a choice made by the user; RemplirComboClasse blocks this signal while it fills the
    // box.
    QObject::connect(ComboClasse, &QComboBox::currentIndexChanged, this, [this] { ComboClasseChange(); });
    BtnCreer->OnClick = [this](vcl::TObject*) { BtnCreerClick(); };
    BtnSupprimer->OnClick = [this](vcl::TObject*) { BtnSupprimerClick(); };
    ListeJeuxCoefficients->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int x, int y) {
        if (b == vcl::TMouseButton::mbLeft) ListeJeuxCoefficientsMouseDown(x, y);
    };
    // The rows are drawn from the row numbers the list hands to the cells: the walk only has to
    // say where the data end.
    for (TVyxStringList* l : {ListeJeuxCoefficients, ListeJeuEleve, ListeTotal}) {
        l->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
        l->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
    }
    ListeJeuEleve->SurSelection = [this](vcl::TObject*) { ListeJeuxCoefficients->Invalidate(); };
    // the pupils' titles sort them by name or by set, the selected pupils staying selected
    ListeJeuEleve->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int x, int y) {
        const TListCoord c = ListeJeuEleve->CelluleSousSouris(x, y);
        if (b != vcl::TMouseButton::mbLeft || c.Y != 0 || c.X < 0) return;
        // Kept as pupil numbers, because the sort changes which row each pupil is on.
        const std::vector<uint32_t> choisis = ElevesSelectionnes();
        // The sort counts columns from 1: a press on the first title gives 1, the name, and on the
        // second gives 2, the set.
        TrierElevesJeuxCoefficients(c.X + 1);
        ListeJeuEleve->ViderSelection();
        for (size_t i = 0; i < JeuxCoefficientsEcran.Eleves.size(); ++i)
            if (std::find(choisis.begin(), choisis.end(), JeuxCoefficientsEcran.Eleves[i].Eleve) != choisis.end())
                ListeJeuEleve->SelectionnerLigne(int(i) + 1);
        ListeJeuEleve->Invalidate();
    };
    // Comes last because it writes to the controls created above.
    FormCreate();
}

TFicheAffichageJeuxCoefficients::~TFicheAffichageJeuxCoefficients() {
    // The global is cleared only if it still points to this form, so destroying an older form
    // cannot drop a newer one.
    if (FicheAffichageJeuxCoefficients == this) FicheAffichageJeuxCoefficients = nullptr;
}

void TFicheAffichageJeuxCoefficients::FormCreate() {
    LabelClasse->SetCaption(TraduireCle("EcnAffJeuxCoefficientsDeLaClasse"));
    PanelDroitTitreJeuxCoefficients->SetCaption(" " + TraduireCle("EcnAffJeuxCoefficientsAttribution"));
    PanelDroitTitreJeuxCoefficients->SetHint(TraduireCle("EcnAffJeuxCoefficientsAttribution"));
    PanelTitreListeTotal->SetCaption(TraduireCle("EcnAffJeuxCoefficientsNbEleves"));
    BtnCreer->SetCaption(TraduireCle("EcnAffJeuxCoefficientsCreer"));
    BtnSupprimer->SetCaption(TraduireCle("EcnAffJeuxCoefficientsSuppression"));
    BtnSupprimer->SetEnabled(false);
    LabelAucuneDonnee->SetCaption(TraduireCle("EcnAffJeuxCoefficientsLabelAucuneDonnee"));
    LabelClasse->hide();
    ColonneSelectionnee = 0;
    // Three kinds of value: -1 for no selection, 0 for the standard, and above 0 the number of a
    // set. ColonneSelectionnee holds the matching grid column, with 0 for none.
    JeuSelectionne = -1;
}

void TFicheAffichageJeuxCoefficients::RemplirComboClasse() {
    // Clearing and filling the box would otherwise fire ComboClasseChange several times; the
    // caller runs it once when the box is ready.
    const QSignalBlocker bloque(ComboClasse);
    ComboClasse->clear();
    const std::vector<uint32_t> classes = ClassesJeuxCoefficients(PeriodeJeuxCoefficients());
    // The first class is the default, and the class already selected in the shared class view
    // replaces it when listed. Without classes the index is -1, which ComboClasseChange handles as
    // no data.
    int choisie = classes.empty() ? -1 : 0;
    const uint32_t vue = SelectionRessources[kVueRessourceClasses].Premier();
    for (size_t i = 0; i < classes.size(); ++i) {
        std::string nom;
        LireNomClasse(classes[i], nom);
        // The class number is stored with the item, so ComboClasseChange reads it back without
        // searching by name.
        ComboClasse->addItem(vcl::AnsiToQString(nom), QVariant::fromValue(classes[i]));
        if (classes[i] == vue) choisie = int(i);
    }
    ComboClasse->setCurrentIndex(choisie);
}

void TFicheAffichageJeuxCoefficients::ComboClasseChange() {
    const int i = ComboClasse->currentIndex();
    if (i < 0) {
        // Released before the buttons are updated, since ActualiserBoutons reads the class from
        // these data.
        LibererDonneesJeuxCoefficients();
        PanelAffichageJeuxCoefficients->hide();
        LabelAucuneDonnee->show();
        ActualiserBoutons();
        return;
    }
    LabelAucuneDonnee->hide();
    PanelAffichageJeuxCoefficients->show();
    const uint32_t classe = ComboClasse->itemData(i).toUInt();
    // Written to the shared selection, so that the next filling of the box comes back to this
    // class.
    SelectionRessources[kVueRessourceClasses].Remplacer(classe);
    ComboClasse->setToolTip(ComboClasse->currentText());
    // The data have to be rebuilt before the lists are declared, because the number of columns
    // comes from the sets found.
    ReconstruireDonneesJeuxCoefficients(classe);
    DeclarerListes();
}

// Called after each change to reload the same class, keeping the selected pupils and, if it still
// exists, the selected set.
void TFicheAffichageJeuxCoefficients::Reconstruire() {
    // the selected pupils, read while the rows still are the old ones
    ElevesGardes = ElevesSelectionnes();
    ReconstruireDonneesJeuxCoefficients(D_EcnAffJeuxCoefficients().Classe);
    // A set that no longer has a column is deselected. The standard and the empty selection are
    // not above 0 and skip the test.
    if (JeuSelectionne > 0 && ColonneDuJeu(uint32_t(JeuSelectionne)) == 0) {
        JeuSelectionne = -1;
        ColonneSelectionnee = 0;
    }
    DeclarerListes();
}

// Recreates the three lists entirely. The drawing functions capture the column number and the
// count of sets, so columns kept from an earlier load would draw with old values.
void TFicheAffichageJeuxCoefficients::DeclarerListes() {
    const bool admin = AdministrateurEcnAffJeuxCoefficients();
    const size_t n = D_EcnAffJeuxCoefficients().Jeux.size();
    auto* l = ListeJeuxCoefficients;
    l->SupprimerColonnes();
    l->SetFixedRows(kLignesTitre);
    l->SetFixedCols(3);
    l->SetVyxOptions(admin ? TVyxOptions(AvecMultiSelec | AvecModification) : TVyxOptions(SansSelection));
    const auto titreService = [](const char* cle) {
        return [cle](TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState) {
            auto* sl = static_cast<TVyxStringList*>(liste);
            vcl::TRect t = r;
            // The rectangle is widened to the whole merged cell, so the title is centred across it
            // and not in one part.
            sl->EtendreCelluleFusionnee(sl->LireNomColonneAffichee(col + 1), col + 1, row, t);
            TexteEcnAffJeuxCoefficients(liste->Canvas(), t, TraduireCle(cle), liste->FixedColor(), vcl::clBlack, vcl::DT_CENTER);
        };
    };
    const auto celluleService = [](int quoi) {
        // One function serves the three service columns: 0 draws the subject, 1 the class or
        // group, 2 the teacher.
        return [quoi](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
            const LigneJeuxCoefficients* ligne = LigneDe(row);
            if (!ligne) return;
            const std::vector<LigneService>& ls = ListeServices().Lignes;
            // A negative LigneListe becomes a huge number once cast to size_t, so this one test
            // also rejects it and leaves s null.
            const LigneService* s = size_t(ligne->LigneListe) < ls.size() ? &ls[size_t(ligne->LigneListe)] : nullptr;
            std::string t;
            vcl::TColor encre = vcl::clBlack;
            if (quoi == 0) LireMatiereLigneService(ligne->LigneListe, t);
            if (quoi == 1) {
                ListeServicesDonnerClasseGroupe(false, ligne->LigneListe, t);
                // A group is written in blue, or in red when it has no pupil of the class over the
                // year. The class test comes first and spares whole-class rows the walk over the
                // weeks.
                if (s && s->Classe == 0 && LigneSansClasse(*ligne)) encre = vcl::clRed;
                else if (s && s->Classe == 0) encre = vcl::clBlue;
            }
            if (quoi == 2) {
                LireProfesseurLigneService(ligne->LigneListe, t);
                // When a teacher is connected, the services of other teachers stand out in red.
                if (s && ProfesseurConnecte != 0 && s->Professeur != ProfesseurConnecte) encre = vcl::clRed;
            }
            TexteEcnAffJeuxCoefficients(liste->Canvas(), r, t, s && s->NombreRattaches ? kJauneClair : kJauneEcnAffJeuxCoefficients, encre, vcl::DT_LEFT);
        };
    };
    l->AjouterColonne("ColServiceMatiere", kLargeurService, titreService("EcnaffJeuxCoefficientsMatiere"), nullptr, celluleService(0), nullptr, "");
    l->AjouterColonne("ColServiceEleve", kLargeurService, titreService("EcnaffJeuxCoefficientsClasseGroupe"), nullptr, celluleService(1), nullptr, "");
    l->AjouterColonne("ColServiceProfesseur", kLargeurService, titreService("EcnaffJeuxCoefficientsProfesseur"), nullptr, celluleService(2),
                      nullptr, "");
    // One column more than there are sets, since column 0 is the standard. The names "0", "1", "2"
    // are what ColonneCoefficient turns back into numbers.
    for (size_t i = 0; i <= n; ++i) {
        const std::string nom = std::to_string(i);
        l->AjouterColonne(
            nom, kLargeurCoefficient,
            [this, i, n](TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState) {
                auto* sl = static_cast<TVyxStringList*>(liste);
                if (row == 0) {
                    vcl::TRect t = r;
                    sl->EtendreCelluleFusionnee(sl->LireNomColonneAffichee(col + 1), col + 1, 0, t);
                    // The wording depends on the width class of the main window and on whether the
                    // class has any set.
                    const bool large = DispositionFenetrePrincipale && DispositionFenetrePrincipale->ClasseLargeur > 3;
                    const char* cle = n == 0 ? (large ? "EcnaffJeuxCoefficientsJeuCoeff" : "EcnaffJeuxCoefficientsCoeff")
                                             : (large ? "EcnaffJeuxCoefficientsJeuCoefficient" : "EcnaffJeuxCoefficientsCoefficient");
                    TexteEcnAffJeuxCoefficients(liste->Canvas(), t, TraduireCle(cle), liste->FixedColor(), vcl::clBlack, vcl::DT_CENTER);
                    return;
                }
                // Three service columns come first, so the standard is grid column 3 and set 2 is
                // grid column 5.
                const bool choisie = ColonneSelectionnee == int(i) + 3;
                // Row 1 carries the label; row 2 is filled with the same colours and no text.
                const std::string texte = row == 1 ? LibelleColonneJeu(i) : std::string();
                TexteEcnAffJeuxCoefficients(liste->Canvas(), r, texte, choisie ? vcl::clHighlight : liste->FixedColor(), choisie ? vcl::clWhite : vcl::clBlack,
                      vcl::DT_CENTER);
            },
            nullptr,
            [this, i](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
                const LigneJeuxCoefficients* ligne = LigneDe(row);
                // Guards against a row with fewer values than there are columns.
                if (!ligne || i >= ligne->Valeurs.size()) return;
                vcl::TColor fond = vcl::clWhite, encre = vcl::clBlack;
                // The order of the tests sets the priority: the selected column hides every other
                // colour, then comes the standard, then a value of a set marked as different, in
                // red on yellow.
                if (ColonneSelectionnee == int(i) + 3) {
                    fond = vcl::clHighlight;
                    encre = vcl::clWhite;
                } else if (i == 0) {
                    const std::vector<LigneService>& ls = ListeServices().Lignes;
                    const bool rattaches = size_t(ligne->LigneListe) < ls.size() && ls[size_t(ligne->LigneListe)].NombreRattaches;
                    fond = rattaches ? kJauneClair : kJauneEcnAffJeuxCoefficients;
                    encre = vcl::clRed;
                } else if (ligne->Differe[i]) {
                    fond = kJauneEcnAffJeuxCoefficients;
                    encre = vcl::clRed;
                }
                TexteEcnAffJeuxCoefficients(liste->Canvas(), r, MoyenneEnTexte(ligne->Valeurs[i], false), fond, encre, vcl::DT_CENTER);
            },
            [this, i](TVyxCustomList*, int col, int row, TypeToucheDeValidation&, bool& continuer) {
                continuer = false;
                // Column 0 is edited as the class's standard coefficient, the others as the
                // coefficient of a set.
                EditerCoefficient(col, row, i == 0);
            },
            "");
        l->FusionnerCellule(nom, 1, 0);
    }
    l->AjouterColonne("1000", kLargeurBarre, nullptr, nullptr, nullptr, nullptr, "");
    l->DefinirColonneNommeeEditable("ColServiceMatiere", false);
    l->DefinirNombreLignes(int(D_EcnAffJeuxCoefficients().Lignes.size()), 0, 0);

    // the totals row under the coefficient columns
    auto* t = ListeTotal;
    t->SupprimerColonnes();
    t->SetFixedRows(0);
    t->SetFixedCols(0);
    t->SetVyxOptions(SansSelection);
    // Same number of columns and same width as the coefficient columns above, so each count stands
    // under its own column.
    for (size_t i = 0; i <= n; ++i)
        t->AjouterColonne(
            std::to_string(i), kLargeurCoefficient, nullptr, nullptr,
            [i](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
                // Shows 0 when the counts are shorter than the list of columns.
                const uint32_t c = i < D_EcnAffJeuxCoefficients().Comptes.size() ? D_EcnAffJeuxCoefficients().Comptes[i] : 0;
                TexteEcnAffJeuxCoefficients(liste->Canvas(), r, std::to_string(c), vcl::clWhite, vcl::clBlack, vcl::DT_CENTER);
            },
            nullptr, "");
    t->DefinirNombreLignes(1, 0, 0);

    auto* e = ListeJeuEleve;
    // The kept pupils serve for one rebuild. A change of class comes here without going through
    // Reconstruire, finds the list empty and so starts with no pupil selected.
    const std::vector<uint32_t> choisis = std::move(ElevesGardes);
    // A moved-from vector has no guaranteed content, hence the explicit clearing.
    ElevesGardes.clear();
    e->SupprimerColonnes();
    e->SetFixedRows(1);
    e->SetFixedCols(0);
    e->SetVyxOptions(admin ? TVyxOptions(AvecMultiSelec | AvecModification) : TVyxOptions(SansSelection));
    const auto titre = [](const char* cle) {
        return [cle](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
            TexteEcnAffJeuxCoefficients(liste->Canvas(), r, TraduireCle(cle), liste->FixedColor(), vcl::clBlack, vcl::DT_LEFT);
        };
    };
    const auto encreEleve = [this](const EleveJeuxCoefficients& el, TListVyxDrawState etat) {
        if (etat & gdSelected) return vcl::clWhite;
        // While a column is selected, pupils who do not have that set are greyed. With the
        // standard selected, JeuSelectionne is 0 and matches the pupils without a set.
        if (JeuSelectionne < 0 || int64_t(el.Jeu) == JeuSelectionne) return vcl::clBlack;
        return vcl::clSilver;
    };
    e->AjouterColonne(
        "1", 240, titre("EcnAffJeuxCoefficientsEleve"), nullptr,
        [encreEleve](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            if (const EleveJeuxCoefficients* el = EleveDe(row))
                TexteEcnAffJeuxCoefficients(liste->Canvas(), r, el->Nom, (etat & gdSelected) ? vcl::clHighlight : vcl::clWhite, encreEleve(*el, etat), vcl::DT_LEFT);
        },
        nullptr, "");
    e->AjouterColonne(
        "2", 120, titre("EcnaffJeuxCoefficientsJeu"), nullptr,
        [encreEleve](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            const EleveJeuxCoefficients* el = EleveDe(row);
            if (!el) return;
            std::string t;
            // A pupil without a set shows "Standard" for period 1 and the name of the period for
            // any other.
            if (el->Jeu != 0) t = LibelleJeuCoefficients(el->Jeu);
            else if (D_EcnAffJeuxCoefficients().Periode == 1) t = "Standard";
            else RecupererNomPeriode(D_EcnAffJeuxCoefficients().Periode, t);
            TexteEcnAffJeuxCoefficients(liste->Canvas(), r, t, (etat & gdSelected) ? vcl::clHighlight : vcl::clWhite, encreEleve(*el, etat), vcl::DT_LEFT);
        },
        [this](TVyxCustomList*, int, int row, TypeToucheDeValidation&, bool& continuer) {
            continuer = false;
            ChangerJeuEleve(row);
        },
        "");
    e->DefinirColonneNommeeEditable("1", false);
    e->DefinirNombreLignes(int(D_EcnAffJeuxCoefficients().Eleves.size()), 0, 0);
    e->ViderSelection();
    for (size_t i = 0; i < D_EcnAffJeuxCoefficients().Eleves.size(); ++i)
        if (std::find(choisis.begin(), choisis.end(), D_EcnAffJeuxCoefficients().Eleves[i].Eleve) != choisis.end()) e->SelectionnerLigne(int(i) + 1);

    const bool commentaire = ProfesseurConnecte == 0 && EnModification();
    // Decided before Disposer, which leaves room for this panel according to its visibility.
    PanelCommentaire->setVisible(commentaire);
    LabelCommentaire->SetCaption(admin ? TraduireCle("EcnAffJeuxCoefficientsCommentaire") : std::string());
    ActualiserBoutons();
    // The layout uses the number of rows and the total width of the columns, so it runs after the
    // lists are declared.
    Disposer();
    l->Invalidate();
    t->Invalidate();
    e->Invalidate();
}

// Translates the selected rows, counted from 1, into pupil numbers. It reads the current Eleves,
// so it must be called before they are sorted or rebuilt.
std::vector<uint32_t> TFicheAffichageJeuxCoefficients::ElevesSelectionnes() const {
    std::vector<uint32_t> eleves;
    for (int i = 1; i <= ListeJeuEleve->NombreLignesSelectionnees(); ++i)
        if (const EleveJeuxCoefficients* el = EleveDe(ListeJeuEleve->LigneSelectionnee(i))) eleves.push_back(el->Eleve);
    return eleves;
}

void TFicheAffichageJeuxCoefficients::ActualiserBoutons() {
    BtnCreer->SetEnabled(AdministrateurEcnAffJeuxCoefficients() && D_EcnAffJeuxCoefficients().Classe != 0);
    // The standard is 0 and cannot be deleted, so its selection leaves the button disabled.
    BtnSupprimer->SetEnabled(AdministrateurEcnAffJeuxCoefficients() && JeuSelectionne > 0);
}

// Selects a column from its title, counts the presses that lead to a rename, or sorts by a service
// column. Pressing set 1 gives 1 and pressing it again gives 2, which renames it. Pressing set 1
// then set 2 puts the count back to 1, so set 2 needs one more press.
void TFicheAffichageJeuxCoefficients::ListeJeuxCoefficientsMouseDown(int x, int y) {
    auto* l = ListeJeuxCoefficients;
    ++compteurAppuis;
    const TListCoord c = l->CelluleSousSouris(x, y);
    const int colonne = c.X >= 0 ? ColonneCoefficient(l, c.X) : -1;
    // Rows 1 and 2 select a column. The merged title on row 0 does not, and a press there clears
    // the selection like a press on the rows.
    if ((c.Y == 1 || c.Y == 2) && colonne >= 0) {
        const int avant = ColonneSelectionnee;
        ColonneSelectionnee = colonne + 3;
        // Held on 64 bits, so that every 32-bit set number stays distinct from -1.
        JeuSelectionne = colonne == 0 ? 0 : int64_t(D_EcnAffJeuxCoefficients().Jeux[size_t(colonne - 1)]);
        if (avant != 0 && avant != ColonneSelectionnee && compteurAppuis < 3) compteurAppuis = 1;
        compteurAppuis = std::min(compteurAppuis, 2);
        // The standard has no label to change, so presses on it are not counted.
        if (colonne == 0) {
            compteurAppuis = 0;
        } else if (SansProfesseur() && EnModification() && compteurAppuis == 2) {
            // a second press on the same set's title renames it
            const uint32_t jeu = D_EcnAffJeuxCoefficients().Jeux[size_t(colonne - 1)];
            std::string nom = LibelleJeuCoefficients(jeu);
            if (SaisirChaine(mscJeuCoefficients, nom, 13, true)) {
                TPositionSauvee g(UniteJeuxCoefficients().Table());
                // An unchanged label is not written, so confirming the same name does not bring up
                // the message about an existing one.
                if (StockageAllerAuRecord(UniteJeuxCoefficients().Table(), jeu) && LibelleJeuCoefficients(jeu) != nom &&
                    !JeuCoefficientsModifierLibelle(nom))
                    MessageEcnAffJeuxCoefficients(TraduireCle("EcnAffJeuxCoefficientsExisteDeja"));
                // Comes after the entry was accepted, whether or not the label was changed.
                Reconstruire();
            }
            compteurAppuis = 0;
        }
    } else {
        // A press anywhere else breaks the series, so the two presses of a rename must follow each
        // other on titles.
        compteurAppuis = 0;
        ColonneSelectionnee = 0;
        JeuSelectionne = -1;
        // a title of the three service columns sorts the rows by it
        if (c.Y >= 0 && c.Y < kLignesTitre && c.X >= 0 && c.X < 3) {
            TrierLignesJeuxCoefficients(c.X + 1);
            l->Invalidate();
        }
    }
    l->Invalidate();
    ListeJeuEleve->Invalidate();
    ActualiserBoutons();
}

// Checks the rights, the period and the group in turn, and asks for a value only if all of them
// pass. A missing right ends silently; the other two refusals show why.
void TFicheAffichageJeuxCoefficients::EditerCoefficient(int col, int row, bool standard) {
    const LigneJeuxCoefficients* ligne = LigneDe(row);
    const int colonne = ColonneCoefficient(ListeJeuxCoefficients, col);
    if (!ligne || colonne < 0) return;
    // Copied, because ligne points into Lignes and what follows opens messages and an entry field
    // before it is done.
    const LigneJeuxCoefficients copie = *ligne;
    if (!SansProfesseur() || !EnModification()) return;
    // Period 1 is passed as 0 here, while the writing of the standard below receives the period as
    // it is.
    if (!ServiceCoefficientModifiablePeriode(copie.Service, D_EcnAffJeuxCoefficients().Periode == 1 ? 0 : D_EcnAffJeuxCoefficients().Periode)) {
        SignalerService(copie.Service, "TvlSaisieDevoirNote", "TvlSaisieDevoirNoteCoefficientNonModifiable");
        return;
    }
    if (LigneSansClasse(copie)) {
        SignalerService(copie.Service, "TvlSaisieServiceConstirueDAucunEleve", "TvlSaisieCoeffNonSaisissable");
        return;
    }
    // The present value is offered as the starting text, the standard being at index 0 of Valeurs
    // and set i at index i.
    TNote valeur = copie.Valeurs[size_t(colonne)];
    if (!SaisirCoefficient(ListeJeuxCoefficients, col, row, valeur)) return;
    {
        TPositionSauvee g(UniteServices().Table());
        // The two writing calls take no service number: they act on the current record, so they
        // must not run if the service was not found.
        if (!StockageAllerAuRecord(UniteServices().Table(), copie.Service)) return;
        if (standard)
            ServiceAffecterCoefficientClasse(valeur, D_EcnAffJeuxCoefficients().Periode);
        else
            ServiceAffecterCoefficientGeneral(D_EcnAffJeuxCoefficients().Jeux[size_t(colonne - 1)], valeur);
    }
    // Outside the block above, so the saved position is released before the tables are read again.
    Reconstruire();
}

void TFicheAffichageJeuxCoefficients::BtnCreerClick() {
    // Tested again here, so the command does not depend on the state of its button.
    if (!AdministrateurEcnAffJeuxCoefficients() || D_EcnAffJeuxCoefficients().Classe == 0) return;
    std::string nom;
    if (!SaisirChaine(mscJeuCoefficients, nom, 13, true)) return;
    // A failed creation is reported as a name already in use, and nothing is copied.
    if (!JeuCoefficientsCreer(D_EcnAffJeuxCoefficients().Classe, nom, D_EcnAffJeuxCoefficients().Periode)) {
        MessageEcnAffJeuxCoefficients(TraduireCle("EcnAffJeuxCoefficientsExisteDeja"));
        return;
    }
    // The new set is the current record after its creation, which is how its number is obtained.
    // The class's coefficients are then copied into it, so it does not start empty.
    ClasseCopierCoefficientsDansJeu(D_EcnAffJeuxCoefficients().Classe, NumeroCourant(UniteJeuxCoefficients()), PeriodeDeLaSelection(),
                                    D_EcnAffJeuxCoefficients().Periode);
    Reconstruire();
}

void TFicheAffichageJeuxCoefficients::BtnSupprimerClick() {
    if (!AdministrateurEcnAffJeuxCoefficients() || JeuSelectionne <= 0) return;
    const uint32_t jeu = uint32_t(JeuSelectionne);
    bool utilise = false;
    // The callback notes the first pupil linked to the set and returns true to end the walk; one
    // pupil is enough to refuse the deletion.
    JeuParcourirRelationsElevesDe(
        jeu, [](void* p) { return *static_cast<bool*>(p) = true; }, &utilise);
    if (utilise) {
        MessageEcnAffJeuxCoefficients(TraduireCle("EcnAffJeuxCoefficientsSuppressionImpossible"));
        return;
    }
    // Anything but a yes leaves the set in place.
    if (AfficherMessage(true, TraduireCle("EcnAffJeuxCoefficientsSupprimer"), "", gmConfirmation, mbOui | mbNon) != vcl::mrYes) return;
    JeuCoefficientsSupprimerParNumero(jeu);
    // The deleted set must not stay selected, or the new columns would be drawn with its old
    // position highlighted.
    ColonneSelectionnee = 0;
    JeuSelectionne = -1;
    Reconstruire();
}

// Changes one pupil's set in one of three ways: to the selected column, by switching when the
// class has a single set, or through the choice window. Returns true if the assignment was made.
bool TFicheAffichageJeuxCoefficients::ChangerJeuEleve(int ligne) {
    const EleveJeuxCoefficients* el = EleveDe(ligne);
    if (!el || !SansProfesseur()) return false;
    // Taken out of the row at once, since el points into Eleves.
    const uint32_t eleve = el->Eleve, actuel = el->Jeu;
    if (!EleveJeuCoefficientsModifiable(eleve, D_EcnAffJeuxCoefficients().Periode)) {
        std::string nom, prenom;
        if (const auto e = LireEnregistrement<Eleve>(eleve)) {
            nom = e->Nom.Texte();
            prenom = e->Prenom.Texte();
        }
        MessageEcnAffJeuxCoefficients(TraduireCle("EcnAffJeuxCoefficientsImpossibleModifierJeuEleve") + " " + nom + " " + prenom + " " +
                TraduireCle("EcnAffJeuxCoefficientsImpossibleModifierJeuEleveCar"));
        return false;
    }
    const size_t n = D_EcnAffJeuxCoefficients().Jeux.size();
    // Without any set the pupil can only be on the standard, and there is nothing to change to.
    if (n == 0) return false;
    bool change = false;
    {
        TPositionSauvee g(UniteEleves().Table());
        // EleveAffecterJeu takes no pupil number and works on the current pupil, so the record is
        // reached first.
        if (!StockageAllerAuRecord(UniteEleves().Table(), eleve)) return false;
        // With set 12 selected, a pupil on set 15 goes straight to 12. A pupil already on 12 falls
        // through to the next cases.
        if (JeuSelectionne >= 0 && int64_t(actuel) != JeuSelectionne) {
            change = EleveAffecterJeu(uint32_t(JeuSelectionne), D_EcnAffJeuxCoefficients().Periode);
        } else if (n == 1) {
            // With set 12 alone, a pupil who has it returns to the standard, and one on the
            // standard receives it.
            change = EleveAffecterJeu(actuel ? 0 : D_EcnAffJeuxCoefficients().Jeux[0], D_EcnAffJeuxCoefficients().Periode);
        } else {
            const int choix = ChoisirJeuDansListe(TraduireCle(GrandesPolices ? "EcnAffJeuxCoefficientsTitreFicheSelectionGPolice"
                                                                             : "EcnAffJeuxCoefficientsTitreFicheSelectionPPolice"),
                                                  D_EcnAffJeuxCoefficients().Classe, D_EcnAffJeuxCoefficients().Periode);
            // Choice 0 is the standard and choice 2 is Jeux[1], which rests on the window and Jeux
            // listing the sets in the same order. A cancelled window gives -1 and changes nothing.
            if (choix >= 0) change = EleveAffecterJeu(choix == 0 ? 0 : D_EcnAffJeuxCoefficients().Jeux[size_t(choix - 1)], D_EcnAffJeuxCoefficients().Periode);
        }
    }
    if (change) Reconstruire();
    return change;
}

void TFicheAffichageJeuxCoefficients::Disposer() {
    const int w = PanelJeuxCoefficients->width(), h = PanelJeuxCoefficients->height();
    // About two thirds go to the coefficients, with a gap of 8. For a width of 900 the left part
    // gets 592 and the right one 300.
    const int gauche = std::max(0, (w * 2) / 3 - 8);
    PanelGaucheTitreJeuxCoefficients->SetBounds(0, 0, gauche, 22);
    PanelDroitTitreJeuxCoefficients->SetBounds(gauche + 8, 0, std::max(0, w - gauche - 8), 22);
    // The title takes more room when the class label is hidden, so that label's visibility must be
    // set before this runs.
    const int largeurTitre = LabelClasse->isVisible() ? 225 : 365;
    LabelTitreJeuxCoefficients->SetBounds(4, 3, largeurTitre, 16);
    LabelClasse->SetBounds(largeurTitre + 8, 3, 80, 16);
    ComboClasse->setGeometry(std::max(largeurTitre + 8, gauche - 145), 1, 140, 20);
    PanelAffichageJeuxCoefficients->SetBounds(0, 24, w, std::max(0, h - 24));
    LabelAucuneDonnee->SetBounds(10, 40, std::max(0, w - 20), 20);
    const int ha = PanelAffichageJeuxCoefficients->height();
    PanelGaucheJeuxCoefficients->SetBounds(0, 0, gauche, ha);
    PanelDroitJeuxCoefficients->SetBounds(gauche + 8, 0, std::max(0, w - gauche - 8), ha);
    auto* l = ListeJeuxCoefficients;
    const int hl = l->DefaultRowHeight() + l->ListLineWidth();
    // room for the scroll bars beside the rows
    const int largeur = std::min(gauche, l->CalculerLargeurTotale() + 22);
    // The grid is as high as its rows need, up to a limit that keeps room for the totals and
    // buttons. With rows of 20 and a panel of 400 the limit is 320, while 10 services need 20 * 13
    // + 22 = 282.
    const int hauteur = std::min(std::max(0, ha - 2 * hl - 40), hl * (int(D_EcnAffJeuxCoefficients().Lignes.size()) + kLignesTitre) + 22);
    const int x = std::max(0, (gauche - largeur) / 2);
    l->SetBounds(x, 0, largeur, hauteur);
    // As wide as the three service columns together, so that the totals begin under the first
    // coefficient column.
    PanelTitreListeTotal->SetBounds(x, hauteur + 2, 3 * (kLargeurService + l->ListLineWidth()), hl + 4);
    ListeTotal->SetBounds(x + PanelTitreListeTotal->width(), hauteur + 2,
                          std::max(0, largeur - PanelTitreListeTotal->width()), hl + 4);
    PanelBoutons->SetBounds(0, hauteur + hl + 12, gauche, 30);
    BtnCreer->SetBounds(4, 2, gauche / 2 - 8, 26);
    BtnSupprimer->SetBounds(gauche / 2 + 4, 2, gauche / 2 - 8, 26);
    const int wd = PanelDroitJeuxCoefficients->width();
    const int hc = PanelCommentaire->isVisible() ? 60 : 0;
    ListeJeuEleve->SetBounds(0, 0, wd, std::max(0, ha - hc));
    // The name takes what remains after 120 for the set column and 20 of margin, and never less
    // than 80.
    ListeJeuEleve->EcrireLargeurColonneNommee("1", std::max(80, wd - 120 - 20));
    PanelCommentaire->SetBounds(0, ha - hc, wd, hc);
    LabelCommentaire->SetBounds(4, 2, std::max(0, wd - 8), std::max(0, hc - 4));
}

// ---- The choice of a set ----------------------------------------------------------------------

TFicheChoixJeuCoefficients::TFicheChoixJeuCoefficients(const std::string& titre, const std::vector<std::string>& lignes, QWidget* owner)
    : vcl::TForm(owner) {
    // The height follows the number of lines. Three lines give a window of 140, with the list
    // ending at 94 and the button starting at 106.
    setObjectName("FicheChoixJeuCoefficients");
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    Position = vcl::TPosition::poMainFormCenter;
    SetCaption(titre);
    SetBounds(0, 0, 180, 40 + 20 * int(lignes.size()) + 40);
    auto* liste = vcl::Child<QListWidget>(this, "ListeChoixJeux").Bounds(10, 10, 160, 20 * int(lignes.size()) + 24).Get();
    for (const std::string& l : lignes) liste->addItem(vcl::AnsiToQString(l));
    Liste = liste;
    auto* fermer = vcl::Child<vcl::TButton>(this, "BtnFermer")
            .Caption(TraduireCle("EcnAffJeuxCoefficientsFermer"))
            .Bounds(50, height() - 34, 80, 26).Get();
    fermer->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrCancel); };
    // Activation and a single click both choose. If one gesture fires both, they write the same
    // row and the same result.
    QObject::connect(liste, &QListWidget::itemActivated, this, [this, liste](QListWidgetItem* item) {
        Choix = liste->row(item);
        SetModalResult(vcl::mrOk);
    });
    QObject::connect(liste, &QListWidget::itemClicked, this, [this, liste](QListWidgetItem* item) {
        Choix = liste->row(item);
        SetModalResult(vcl::mrOk);
    });
}

// Shows the standard followed by the sets of the class for the period. Returns 0 for the standard,
// i for the i-th set, or -1 when the window is closed without a choice.
int ChoisirJeuDansListe(const std::string& titre, uint32_t classe, uint32_t periode) {
    std::vector<std::string> lignes{TraduireCle("EcnaffJeuxCoefficientsStandard")};
    std::vector<uint32_t> jeux;
    JeuxCoefficientsParcourirClasseDe(
        classe, periode,
        [](void* p) {
            static_cast<std::vector<uint32_t>*>(p)->push_back(NumeroCourant(UniteJeuxCoefficients()));
            // Returning false carries the walk on to the last set.
            return false;
        },
        &jeux);
    // The labels are read after the walk, so that nothing else touches the sets' table while it is
    // being walked.
    for (uint32_t j : jeux) lignes.push_back(LibelleJeuCoefficients(j));
    TFicheChoixJeuCoefficients f(titre, lignes);
    return f.ShowModal() == vcl::mrOk ? f.Choix : -1;
}

// ---- Entry points -----------------------------------------------------------------------------

namespace {

// The panel fills the host but for a margin of 5.
TEcranAncre<TFicheAffichageJeuxCoefficients> ecranJeuxCoefficients = [] {
    using F = TFicheAffichageJeuxCoefficients;
    TEcranAncre<F> e(&FicheAffichageJeuxCoefficients, &ouvertEcnAffJeuxCoefficients);
    e.Panneaux = {&F::PanelJeuxCoefficients};
    e.Masquer = e.VisibiliteQt = true;
    e.SurPoser = [](F& f, QWidget* h, int32_t) {
        f.PanelJeuxCoefficients->SetBounds(5, 5, std::max(0, h->width() - 10), std::max(0, h->height() - 10));
        // Runs after the panel has its size, because the refresh ends with a layout computed from
        // it.
        RafraichirJeuxCoefficients();
    };
    e.SurDetacher = [](F& f) {
        f.PanelJeuxCoefficients->hide();
        // The rows and the list of services are released when the screen leaves its host; the
        // refresh loads them again at the next showing.
        LibererDonneesJeuxCoefficients();
        LibererListeServices();
    };
    e.SurRedimensionner = [](F& f, QWidget* h) {
        f.PanelJeuxCoefficients->SetBounds(5, 5, std::max(0, h->width() - 10), std::max(0, h->height() - 10));
        f.Disposer();
    };
    return e;
}();

} // namespace

void OuvrirJeuxCoefficients(QWidget* h) { ecranJeuxCoefficients.Afficher(h); }

// Reloads everything, starting with the classes offered. It does nothing while the screen is
// closed, so other screens may call it freely.
void RafraichirJeuxCoefficients() {
    if (!ouvertEcnAffJeuxCoefficients || !F_EcnAffJeuxCoefficients()) return;
    auto* f = F_EcnAffJeuxCoefficients();
    // When no relation between period and level exists, the title speaks of the standard set and
    // the class label is hidden.
    if (RelationsPeriodeNiveauNombre() != 0) {
        f->LabelTitreJeuxCoefficients->SetCaption(TraduireCle("EcnAffJeuxCoefficientsDefinitionJeu"));
        f->LabelClasse->show();
    } else {
        f->LabelTitreJeuxCoefficients->SetCaption(TraduireCle("EcnAffJeuxCoefficientsDefinitionJeuStandard"));
        f->LabelClasse->hide();
    }
    f->RemplirComboClasse();
    // Called by hand, since the filling of the box kept its signal silent.
    f->ComboClasseChange();
    f->Disposer();
}

void RedimensionnerJeuxCoefficients() { ecranJeuxCoefficients.Redimensionner(); }
void FermerJeuxCoefficients() { ecranJeuxCoefficients.Retirer(); }

bool JeuxCoefficientsOuverts() { return ouvertEcnAffJeuxCoefficients; }

// Switches the current pupil between the standard and the class's single set. It takes no pupil
// number, so the caller must have placed the pupils' table. With no set, or with several, it
// changes nothing and returns false.
bool BasculerJeuCoefficientsEleve(uint32_t classe) {
    const uint32_t periode = PeriodeJeuxCoefficients();
    std::vector<uint32_t> jeux;
    JeuxCoefficientsParcourirClasseDe(
        classe, periode,
        [](void* p) {
            static_cast<std::vector<uint32_t>*>(p)->push_back(NumeroCourant(UniteJeuxCoefficients()));
            return false;
        },
        &jeux);
    if (jeux.size() != 1) return false;
    return EleveAffecterJeu(JeuCoefficientsDeEleve(periode) ? 0 : jeux[0], periode);
}

// Also acts on the current pupil, but asks which set to give. The widget and the last argument are
// not used.
bool ChoisirJeuCoefficientsEleve(QWidget*, uint32_t classe, int) {
    const uint32_t periode = PeriodeJeuxCoefficients();
    const int choix = ChoisirJeuDansListe(
        TraduireCle(GrandesPolices ? "EcnAffJeuxCoefficientsTitreFicheSelectionGPolice" : "EcnAffJeuxCoefficientsTitreFicheSelectionPPolice"),
        classe, periode);
    if (choix < 0) return false;
    uint32_t jeu = 0;
    // The choice counts from 1 among the sets, so it serves directly as the rank. For the standard
    // no record is sought and the number stays 0.
    if (choix > 0 && !JeuxCoefficientsAllerAuNieme(uint32_t(choix), classe, periode)) return false;
    if (choix > 0) jeu = NumeroCourant(UniteJeuxCoefficients());
    return EleveAffecterJeu(jeu, periode);
}

// Gives one set to all the selected pupils whose services allow it. The others are left as they
// are, and a message reports them afterwards.
void ChangerJeuCoefficientsElevesSelection() {
    auto* f = F_EcnAffJeuxCoefficients();
    if (!ouvertEcnAffJeuxCoefficients || !f || !SansProfesseur() || D_EcnAffJeuxCoefficients().Jeux.empty()) return;
    const std::vector<uint32_t> choisis = f->ElevesSelectionnes();
    if (choisis.empty()) return;
    std::vector<uint32_t> possibles;
    for (uint32_t e : choisis)
        if (EleveJeuCoefficientsModifiable(e, D_EcnAffJeuxCoefficients().Periode)) possibles.push_back(e);
    // The window is not opened when nobody could receive the set.
    if (possibles.empty()) {
        MessageEcnAffJeuxCoefficients(TraduireCle("EcnAffJeuxCoefficientsImpossibleModifierJeuTousEleves"));
        return;
    }
    const int choix = ChoisirJeuDansListe(TraduireCle("EcnAffJeuxCoefficientsJeu"), D_EcnAffJeuxCoefficients().Classe, D_EcnAffJeuxCoefficients().Periode);
    if (choix < 0) return;
    LongSet ensemble;
    // The set of numbers is initialised before use and freed below, with no way out in between.
    LongSetInitialiser(ensemble);
    for (uint32_t e : possibles) LongSetAjouter(e, ensemble);
    ElevesAffecterJeu(ensemble, choix == 0 ? 0 : D_EcnAffJeuxCoefficients().Jeux[size_t(choix - 1)], D_EcnAffJeuxCoefficients().Periode);
    LongSetLiberer(ensemble);
    // With five pupils selected and three modifiable, the three are changed first and the message
    // then tells that at least one was not.
    if (possibles.size() < choisis.size())
        MessageEcnAffJeuxCoefficients(TraduireCle("EcnAffJeuxCoefficientsImpossibleModifierJeuAuMoinsUnEleve") + " " +
                TraduireCle("EcnAffJeuxCoefficientsImpossibleModifierJeuAuMoinsUnEleveCar"));
    // Reloads the counts and the rows; the selection is kept by pupil number.
    f->Reconstruire();
}

// Starts the count of presses afresh, so no earlier press can count towards a rename.
void InitialiserJeuxCoefficientsEcran() { compteurAppuis = 0; }

void FinaliserJeuxCoefficientsEcran() {
    ecranJeuxCoefficients.Finaliser();
}

} // namespace tvl
