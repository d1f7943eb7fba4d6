/*
 * Prints a school-life list in one of five modes (absences with latenesses, absences, latenesses,
 * missed meals, infirmary visits) and holds the form where the user sets that print. The form
 * loads its options and the column catalogue, lets the user choose, and on printing hands
 * ConstruireLignes to the print pass. That method turns list rows into flat report lines, each
 * with a mark saying whether it is a page title, a column title or an entry, and copies them to
 * lignes_. The report then positions lignes_ on one line at a time, and each printed column calls
 * DessinerCellule, which reads that current line. Page breaks are decided while the lines are
 * built, so the builder and the drawing code must agree on marks, flags and rows per page.
 */
#include "schoollife/absence/ImpAbsenceSaisieListe.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "controls/RegistreCoquille.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/NomsColonnesListes.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/CodePages.h"
#include "print/engine/VclQrBande.h"
#include "print/engine/VclQrListeParametrable.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/PagesAbsence.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlTelephones.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionsImpAbsenceSaisie = "impAbsenceSaisieListe";
constexpr uint8_t kGenreImpAbsenceSaisie = 19;
constexpr int kHauteurListeImpAbsenceSaisie = 96;
constexpr uint8_t kQuatreBordsImpAbs = bcGauche | bcDroite | bcHaut | bcBas;
constexpr TColor kGrisClairImpAbs = 0xD9D9D9;

// The catalogue numbers of the columns (their place in the list of names).
enum : int {
    // The order matters beyond the numbering: codes up to kColResponsable (5) are drawn as the
    // pupil's cells, and 11 to 13 and 14 to 16 index small arrays by subtraction. A column
    // inserted in the middle shifts these ranges and breaks the match with the catalogue.
    kColAouR = 1, kColNom, kColClasse, kColRegime, kColResponsable, kColDate, kColMotif, kColHeures, kColMatiere,
    kColOuverture, kColDJBrute, kColDJCalc, kColDJBull, kColRece, kColHorsEtab, kColSante, kColRegle, kColDuree,
    kColAccompagnateur, kColCommentaire
};

// Indexed by mode, 0 to 4. In each row come the window title key, the option name of the page
// title, the key of its default text and the option name of the footer. The option names are the
// keys under which texts are saved, so renaming one leaves the texts already saved unread.
constexpr std::array<ModeImpAbsenceSaisie, 5> kModesImpAbsenceSaisie = {{
    {"EcnImpAbsenceSaisieTitreFenetreAbsRet", "TitrePageAbsRet", "EcnImpAbsenceSaisieTitrePageAbsRet", "PiedDePageAbsRet"},
    {"EcnImpAbsenceSaisieTitreFenetreAbs", "TitrePageAbs", "EcnImpAbsenceSaisieTitrePageAbs", "PiedDePageAbs"},
    {"EcnImpAbsenceSaisieTitreFenetreRet", "TitrePageRet", "EcnImpAbsenceSaisieTitrePageRet", "PiedDePageRet"},
    {"EcnImpAbsenceSaisieTitreFenetreAbsRepas", "TitrePageAbsRepas", "EcnImpAbsenceSaisieTitrePageAbsRepas", "PiedDePageAbsRepas"},
    {"EcnImpAbsenceSaisieTitreFenetreInfirmerie", "TitrePageInfirmerie", "EcnImpAbsenceSaisieTitrePageInfirmerie",
     "PiedDePageInfirmerie"},
}};

// The form most recently built, so that FinaliserImpAbsenceSaisieListe can close it. It does not
// own the form.
TFicheImpAbsenceSaisieListe* OuverteImpAbsenceSaisie = nullptr;


// Gives an empty string for a code outside the catalogue table; AppliquerDisponibilite takes that
// as "no such column" and skips it.
std::string NomColonneImpAbsence(int code) {
    const TableColonnes t = TableDuGenre(kGenreImpAbsenceSaisie);
    return code >= 0 && size_t(code) < t.Nombre ? t.Colonnes[code].Nom : std::string();
}

// The class of the pupil at the date, by name.
std::string ClasseEleveALaDateImpAbsence(uint32_t eleve, double date) {
    // Stays empty when the pupil has no class at that date (class 0).
    std::string nom;
    if (const uint32_t classe = LireClasseEleveALaDate(eleve, date)) LireNomClasse(classe, nom);
    return nom;
}

std::string TelephoneImpAbsence(const ShortString<20>& numero) {
    std::string texte;
    FormaterNumeroTelephone(numero.Texte(), texte);
    return texte;
}

// The guardian record of the pupil, when it names someone.
std::optional<Responsables> ResponsablesImpAbsence(uint32_t eleve) {
    const std::optional<Eleve> e = LireEnregistrement<Eleve>(eleve);
    // 0 means that no guardian record is linked, so there is nothing to read.
    if (!e || e->Responsables == 0) return std::nullopt;
    return LireEnregistrement<Responsables>(e->Responsables);
}

// Decides whether a pupil with a single entry needs a second printed row. Both blocks must hold a
// name; a phone number alone does not count.
bool DeuxResponsablesImpAbsence(uint32_t eleve) {
    const std::optional<Responsables> r = ResponsablesImpAbsence(eleve);
    return r && !r->R[0].Nom.Texte().empty() && !r->R[1].Nom.Texte().empty();
}

// Guardian 0 or 1 of the pupil into the line: name, fixed and mobile phones.
void ResponsableDansLigneImpAbsence(LigneImpAbsenceSaisie& l, uint32_t eleve, int quel) {
    // The record is read again at each call. `quel` indexes the two blocks directly, so it must be
    // 0 or 1.
    const std::optional<Responsables> r = ResponsablesImpAbsence(eleve);
    if (!r) return;
    const BlocResponsable& b = r->R[quel];
    // A guardian without a name leaves all three fields as they were, even if phone numbers are
    // recorded.
    if (b.Nom.Texte().empty()) return;
    l.Responsable.Affecter(b.Nom.Texte() + " " + b.Prenoms.Texte());
    l.TelFixe.Affecter(TelephoneImpAbsence(b.TelFixe));
    l.TelPortable.Affecter(TelephoneImpAbsence(b.TelPortable));
}

// RetardDonnerDureeTexte takes no record number: it works on the record the table stands on. So
// the table is first moved to the lateness, and the guard is there to put the former position back
// for the other users of this shared table.
std::string DureeRetardImpAbsence(uint32_t retard) {
    TTableStockage* t = UniteRetards().Table();
    if (!t) return {};
    TPositionSauvee garde(t);
    // The text is built before the guard is destroyed, hence while the table still stands on the
    // lateness. A record that is not found gives an empty text.
    return StockageAllerAuRecord(t, retard) ? RetardDonnerDureeTexte() : std::string();
}

// The font cut to at most 8 points while it lives.
struct PoliceHuitPointsImpAbsence {
    // A reference: the canvas must outlive this object.
    TCanvas& c;
    const int taille;
    explicit PoliceHuitPointsImpAbsence(TCanvas& canvas) : c(canvas), taille(canvas.Font.Size()) {
        // A font of 10 points becomes 8, while one of 7 stays at 7.
        if (taille > 8) c.Font.SetSize(8);
    }
    // Puts the first size back on every way out of the scope. The drawing code keeps the object in
    // a named local, so the cut lasts through the draw call that follows it.
    ~PoliceHuitPointsImpAbsence() { c.Font.SetSize(taille); }
};

} // namespace

// A mode out of range is brought to the nearest one: -1 gives the row of mode 0, and 7 that of
// mode 4.
const ModeImpAbsenceSaisie& ModeImpressionAbsenceSaisie(int mode) {
    return kModesImpAbsenceSaisie[size_t(std::clamp(mode, 0, 4))];
}

// Tells whether a column makes sense for a mode. Mode 4, for instance, gets name, class, guardian,
// date, duration, companion and comment, but no reason or hours. The class column also depends on
// the layout: with one table per class the page heading already names it. An unknown code is
// refused.
bool ColonneImpAbsenceSaisieDisponible(int colonne, int mode, bool unTableauParClasse) {
    const auto dans = [mode](std::initializer_list<int> modes) { return std::find(modes.begin(), modes.end(), mode) != modes.end(); };
    switch (colonne) {
    case kColAouR: return mode == 0;
    case kColNom:
    case kColResponsable:
    case kColDate: return true;
    case kColClasse: return !unTableauParClasse;
    case kColRegime:
    case kColRegle: return mode <= 3;
    case kColMotif:
    case kColHeures: return mode <= 2;
    case kColMatiere: return dans({0, 2});
    case kColOuverture:
    case kColDJBrute:
    case kColDJCalc:
    case kColDJBull:
    case kColRece:
    case kColHorsEtab:
    case kColSante: return mode <= 1;
    case kColDuree:
    case kColAccompagnateur:
    case kColCommentaire: return mode == 4;
    default: return false;
    }
}

// A return of 0 means that no return is recorded, so the duration is unknown and shows as "?"
// rather than as a negative time.
std::string TexteDureeImpAbsenceSaisie(double depart, double retour) {
    if (retour == 0) return "?";
    std::string texte;
    FormaterHeureMinute(texte, retour - depart);
    return texte;
}

// ---- form ------------------------------------------------------------------------------------------

TFicheImpAbsenceSaisieListe::TFicheImpAbsenceSaisieListe(DemandeImpAbsenceSaisie demande, QWidget* owner)
    : TForm(owner), Demande(std::move(demande)), Mode(Demande.Mode) {
    // Mode indexes the mode table and the title arrays directly from here on, so the request must
    // carry a value from 0 to 4.
    setObjectName("FicheImpAbsenceSaisieListe");
    QRVCLReport1.LignesFixes = 1;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true});
    // Takes a reference to the panel, which therefore has to be created first.
    Colonnes = std::make_unique<TColonnesImpressionListe>(this, *QRVCLImprimante1, kGenreImpAbsenceSaisie);
    RelierFicheImpression(this);
    QRVCLImprimante1->OnChkSelectionClick = [this](QObject*) { QRVCLImprimante1ChkSelectionClick(); };
    QRVCLImprimante1->OnChkToutClick = [this](QObject*) { QRVCLImprimante1ChkToutClick(); };

    GroupBoxOptions = vcl::Child<QGroupBox>(this, "GroupBoxOptions").Bounds(0, 0, 540, 66);
    // Hidden until FormShow hands the group to the panel's layout page.
    GroupBoxOptions->hide();
    UneClasseParTableau = vcl::Child<QCheckBox>(GroupBoxOptions, "UneClasseParTableau").Bounds(10, 18, 520, 18);
    CheckBoxAvecAbsencesRA = vcl::Child<QCheckBox>(GroupBoxOptions, "CheckBoxAvecAbsencesRA").Bounds(10, 40, 520, 18);
    // Qt emits clicked for the user's clicks but not for setChecked. Code that changes the box and
    // wants the effects must call UneClasseParTableauClick itself, as
    // QRVCLImprimante1ChkSelectionClick does.
    QObject::connect(UneClasseParTableau, &QAbstractButton::clicked, this, [this] {
        if (!enRemplissage_) UneClasseParTableauClick();
    });
    QObject::connect(CheckBoxAvecAbsencesRA, &QAbstractButton::clicked, this, [this] {
        if (!enRemplissage_) CheckBoxAvecAbsencesRAClick();
    });

    // FormCreate
    ChargerOptions();
    // Needs the options loaded just before: ImprimerUneClasseParTableau decides what happens to
    // the class column.
    AppliquerDisponibilite();
    // The form is still built when there is nothing to print; the message is left in Erreur.
    if (Demande.Rangs.empty()) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteImpAbsenceSaisie = this;
}

TFicheImpAbsenceSaisieListe::~TFicheImpAbsenceSaisieListe() {
    // A newer form may have taken the place since, and its pointer must then stay.
    if (OuverteImpAbsenceSaisie == this) OuverteImpAbsenceSaisie = nullptr;
}

// Runs from the constructor and again in FormShow. Without saved properties the defaults apply:
// one table for everything, entries with Regle set included, translated titles and empty footers.
void TFicheImpAbsenceSaisieListe::ChargerOptions() {
    const TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kOptionsImpAbsenceSaisie);
    ImprimerUneClasseParTableau = p ? p->LireBooleen("ImprimerUneClasseParTableau", false) : false;
    AvecAbsencesRA = p ? p->LireBooleen("BAvecAbsencesRA", true) : true;
    // Texts are loaded for all five modes and not just the current one, because FormClose rewrites
    // the whole set.
    for (int m = 0; m < 5; ++m) {
        const ModeImpAbsenceSaisie& d = kModesImpAbsenceSaisie[size_t(m)];
        const std::string titre = TraduireCle(d.CleTitrePageDefaut);
        // The default goes in first, so the title is valid even when there are no properties to
        // read.
        TitresPage[m] = titre;
        PiedsDePage[m].clear();
        if (!p) continue;
        p->LireChaine(d.OptionTitrePage, titre, TitresPage[m]);
        p->LireChaine(d.OptionPiedDePage, "", PiedsDePage[m]);
    }
}

// The catalogue offers the mode's columns; the hours column is captioned for the mode.
void TFicheImpAbsenceSaisieListe::AppliquerDisponibilite(bool rendreClasse) {
    // Without a catalogue there is nothing to adjust. This exit comes before the position is
    // saved, so the save and the restore at the end stay paired; an exit added between them would
    // leave the catalogue on another record.
    if (!CatalogueColonnesListes) return;
    ColonnesListesSauverPosition();
    for (int n = 1; n <= kColCommentaire; ++n) {
        // The class column is treated apart because it may change two flags. With one table per
        // class it is neither offered nor shown. Otherwise it is offered, and it is shown again at
        // once only if `rendreClasse` is true; a plain call leaves the user's choice to show it
        // alone.
        const std::string nom = NomColonneImpAbsence(n);
        if (nom.empty()) continue;
        if (n == kColClasse) {
            // the heading names the class of each table; shown again when the choice is undone
            if (ImprimerUneClasseParTableau) ModifierDrapeauxColonneListe(kGenreImpAbsenceSaisie, nom, false, kColonneDisponible | kColonneAffichee);
            else ModifierDrapeauxColonneListe(kGenreImpAbsenceSaisie, nom, true, rendreClasse ? kColonneDisponible | kColonneAffichee : kColonneDisponible);
            continue;
        }
        // Changes the "available" flag alone, so whether the user had the column shown is kept for
        // the modes that offer it. The last argument of the test is false because the class column
        // has already been dealt with above.
        ModifierDrapeauxColonneListe(kGenreImpAbsenceSaisie, nom, ColonneImpAbsenceSaisieDisponible(n, Mode, false), kColonneDisponible);
    }
    // The same catalogue record serves modes 0, 1 and 2, so its caption is written again at each
    // call. The search also moves the catalogue to that record, which the lines below then edit
    // and store.
    if (Mode <= 2 && ChercherColonneListe(kGenreImpAbsenceSaisie, NomColonneImpAbsence(kColHeures))) {
        // the lateness page counts minutes, the others missed lessons
        const std::string t = Mode == 2 ? TraduireCle("EcnAffGrilleAbsRetEleveDuree")
                                        : TraduireCle("TvlConstHeures") + " " + TraduireCle("TvlConstCours");
        LigneColonneListe& l = LigneCouranteColonnes();
        l.LibelleCourt.Affecter(t);
        l.LibelleLong.Affecter(t.substr(0, 20));
        StockageModifierRecord(CatalogueColonnesListes);
    }
    ColonnesListesRestaurerPosition();
}

void TFicheImpAbsenceSaisieListe::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    // The list of columns takes the bottom 96 of the height. In mode 0 the form is 630 high: the
    // panel gets 534, and the list starts at 534 with a height of 92.
    const int largeur = 570, hauteur = Mode == 2 || Mode == 3 ? 607 : Mode == 4 ? 585 : 630;
    OuvrirPanneauImpression(*this, p, largeur, hauteur, TraduireCle(kModesImpAbsenceSaisie[size_t(Mode)].CleTitreFenetre));
    p.setGeometry(0, 0, largeur, hauteur - kHauteurListeImpAbsenceSaisie);
    Colonnes->Liste->SetBounds(4, hauteur - kHauteurListeImpAbsenceSaisie, largeur - 8, kHauteurListeImpAbsenceSaisie - 4);
    // Cleared before the panel loads its settings, since QRVCLImprimante1InitialiserLesParametres
    // sets it to true. Its value at the end of this method decides which columns are loaded.
    premiereUtilisation_ = false;
    ChargerPanneauImpression(p, kOptionsImpAbsenceSaisie);
    // Read after the panel's settings, so that the title and footer given to the panel below are
    // those of the current mode.
    ChargerOptions();
    p.SetA_TitrePage(TitresPage[Mode]);
    p.SetA_PiedPage(PiedsDePage[Mode]);

    // While this is true the handlers of the two boxes ignore clicks, so filling the form cannot
    // start a reload of the columns.
    enRemplissage_ = true;
    UneClasseParTableau->setText(AnsiToQString(TraduireCle("EcnImpAbsenceSaisieAbsenceUnTableauParClasse")));
    CheckBoxAvecAbsencesRA->setText(AnsiToQString(TraduireCle("EcnImpAbsenceSaisieAbsRetListeAvecRA")));
    GroupBoxOptions->setTitle(AnsiToQString(" " + TraduireCle("TvlRepImpressionOptions") + " "));
    UneClasseParTableau->setChecked(ImprimerUneClasseParTableau);
    CheckBoxAvecAbsencesRA->setChecked(AvecAbsencesRA);
    // Infirmary visits do not offer this choice; ConstruireLignes then keeps all the rows whatever
    // the saved option says.
    CheckBoxAvecAbsencesRA->setVisible(Mode != 4);
    p.AjouterControleMiseEnPage(GroupBoxOptions);

    // what the list shows: its selection or all its rows
    p.AfficherRessourceExtraction(false);
    p.CocherRessourceExtraction(false);
    // Counts positions, not rows: ConstruireLignes later drops the positions that match no row.
    const int32_t selectionnees = int32_t(Demande.PositionsSelectionnees.size());
    p.DefinirNombreSelection(selectionnees, true);
    p.DefinirNombreTout(int32_t(Demande.Rangs.size()), true);
    p.ActiverRessourceSelection(selectionnees > 0);
    // "Tout" is the fallback: it is ticked when nothing is selected, or when the panel did not
    // come up with the selection ticked.
    if (selectionnees == 0 || !p.EstCocheeRessourceSelection()) p.CocherRessourceTout(true);
    enRemplissage_ = false;
    // Applies the rule for a selection to the state just loaded. It comes before the columns are
    // loaded below, so a saved choice of one table per class is undone in time for the class
    // column to appear.
    if (p.EstCocheeRessourceSelection()) QRVCLImprimante1ChkSelectionClick();

    // Modes 0 and 1 offer the half-day and status columns, which print under group titles and so
    // need a second title row.
    Colonnes->Liste->SetNombreLignesTitre(Mode <= 1 ? 2 : 1);
    AppliquerDisponibilite();
    // the first time, what the list shows, in its order, widened to the page; then the user's choice
    Colonnes->Charger(premiereUtilisation_ ? Demande.ColonnesListe : std::vector<ColonneEcran>{});
}

// Saves the options and frees the columns; the columns are freed even when there are no properties
// to write to.
void TFicheImpAbsenceSaisieListe::FormClose() {
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kOptionsImpAbsenceSaisie);
    if (p) {
        // Everything saved before is dropped here, so whatever must survive has to be written
        // again below. That is why the titles and footers of all five modes are stored, not just
        // those on screen.
        p->Vider();
        QRVCLImprimante1->SauverProprietes(p);
        p->AjouterBooleen("ImprimerUneClasseParTableau", ImprimerUneClasseParTableau);
        p->AjouterBooleen("BAvecAbsencesRA", AvecAbsencesRA);
        // The panel holds the texts the user may have edited, and they belong to the current mode.
        // They must reach the arrays before the loop saves them.
        TitresPage[Mode] = QRVCLImprimante1->A_TitrePage();
        PiedsDePage[Mode] = QRVCLImprimante1->A_PiedPage();
        for (int m = 0; m < 5; ++m) {
            TValeur v;
            ConstruireValeurChaine(TitresPage[m], v);
            p->Ajouter(kModesImpAbsenceSaisie[size_t(m)].OptionTitrePage, v);
            ConstruireValeurChaine(PiedsDePage[m], v);
            p->Ajouter(kModesImpAbsenceSaisie[size_t(m)].OptionPiedDePage, v);
        }
    }
    Colonnes->Liberer();
}

void TFicheImpAbsenceSaisieListe::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TitresPage[Mode]);
    // Tells FormShow to start from the columns the screen list shows instead of the user's stored
    // choice.
    premiereUtilisation_ = true;
}

void TFicheImpAbsenceSaisieListe::QRVCLImprimante1ClickButton(uint32_t bouton) {
    // The box is read before the common answer to the button, so that whatever it starts sees the
    // present choice.
    if (bouton == 3) ImprimerUneClasseParTableau = UneClasseParTableau->isChecked();
    RepondreBoutonImpression(*this, bouton);
}

// A selection is printed as one table: the choice per class waits for "Tout".
void TFicheImpAbsenceSaisieListe::QRVCLImprimante1ChkSelectionClick() {
    // The box is unticked first because UneClasseParTableauClick reads its state back; left
    // ticked, it would turn the option on again.
    UneClasseParTableau->setChecked(false);
    UneClasseParTableau->setEnabled(false);
    // Skipped when the option was already off, which spares a useless reload of the columns.
    if (ImprimerUneClasseParTableau) {
        ImprimerUneClasseParTableau = false;
        UneClasseParTableauClick();
    }
}

// Makes the box usable again but does not tick it: a choice undone by a selection has to be made
// anew.
void TFicheImpAbsenceSaisieListe::QRVCLImprimante1ChkToutClick() { UneClasseParTableau->setEnabled(true); }

// Ticking takes the class column out of the catalogue; unticking puts it back and shows it. The
// column list must then be freed and loaded again to follow the catalogue. Before the panel is
// ready this is left to FormShow, which loads the columns at its end.
void TFicheImpAbsenceSaisieListe::UneClasseParTableauClick() {
    ImprimerUneClasseParTableau = UneClasseParTableau->isChecked();
    AppliquerDisponibilite(!ImprimerUneClasseParTableau);
    if (QRVCLImprimante1->Pret()) {
        Colonnes->Liberer();
        Colonnes->Charger();
    }
}

void TFicheImpAbsenceSaisieListe::CheckBoxAvecAbsencesRAClick() { AvecAbsencesRA = CheckBoxAvecAbsencesRA->isChecked(); }

bool TFicheImpAbsenceSaisieListe::Imprimer(bool apercu) {
    noirEtBlanc_ = QRVCLImprimante1->ImprimerNoirEtBlanc();
    codesImprimes_.clear();
    // Must be filled before the pass starts: ConstruireLignes asks ColonneImprimee whether the
    // guardian column is printed, and the answer changes the number of rows.
    for (const std::string& nom : Colonnes->ColonnesImprimees()) codesImprimes_.push_back(PositionColonneAbsenceEleve(nom));
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnImpAbsenceSaisieTitreDocument");
    p.LignesFixes = 1;
    p.CleEspaceInsuffisant = "TvlRepImpressionEspaceImpressionInsuffisant";
    // The lines can be built only once the number of rows per page is known, hence a callback that
    // receives it.
    p.Remplir = [this](uint32_t parPage) { ConstruireLignes(parPage); };
    // The whole result is kept in DernierPassage; the caller gets just its Imprime field.
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

bool TFicheImpAbsenceSaisieListe::ColonneImprimee(int code) const {
    return std::find(codesImprimes_.begin(), codesImprimes_.end(), code) != codesImprimes_.end();
}

// ---- the lines ---------------------------------------------------------------------------------

namespace {

// The lines being built and the rules they follow.
struct ConstructionImpAbsence {
    // References to the caller's data. The vector may already hold the lines of earlier classes,
    // so the counts below run over the whole report and not over one call.
    std::vector<LigneImpAbsenceSaisie>& lignes;
    const ReglesLignesImpAbsence& regles;

    uint32_t Nombre() const { return uint32_t(lignes.size()); }
    // The reference returned is valid until the next call, since push_back may move the lines.
    // Finish writing one line before asking for another. Numero starts at 1.
    LigneImpAbsenceSaisie& Nouvelle() {
        lignes.push_back(LigneImpAbsenceSaisie{});
        lignes.back().Numero = Nombre();
        return lignes.back();
    }
    // Closes the frame of the pupil's group. Title and filler lines are left alone, so calling
    // this just after a page heading does no harm.
    void MarquerDerniere() {
        if (!lignes.empty() && lignes.back().Marque.Texte() == "LIGNE") lignes.back().Drapeaux |= kLigneImpAbsDerniere;
    }
    // Adds blank lines up to the next multiple of the page size: with 40 rows per page and 52
    // lines, 28 are added. Nothing is added if the page is already full, or if the page size is 0,
    // which would otherwise divide by zero.
    void RemplirPage() {
        while (regles.LignesParPage != 0 && Nombre() % regles.LignesParPage != 0) Nouvelle();
    }
    // With 40 rows per page this is true at 39, 79, 119 lines and so on: a pair of rows would be
    // split here.
    bool UneRangeeLibre() const { return regles.LignesParPage != 0 && Nombre() % regles.LignesParPage == regles.LignesParPage - 1; }
    // Also true before the first line, at 0; the caller asks after adding an entry, when the count
    // is at least 1.
    bool PagePleine() const { return regles.LignesParPage != 0 && Nombre() % regles.LignesParPage == 0; }
    void AjouterTitres(const LigneListeAbsRet& rang, bool suite);
    void AjouterRang(const LigneListeAbsRet& rang, uint8_t drapeaux, int responsable);
};

// Adds the four lines that open a page: heading, blank line and two rows of column titles. Title
// lines borrow the fields of an entry to carry their texts, and DessinerCellule and DessinerTitre
// must read them from the same fields.
void ConstructionImpAbsence::AjouterTitres(const LigneListeAbsRet& rang, bool suite) {
    LigneImpAbsenceSaisie& t = Nouvelle();
    t.Marque.Affecter("TITREPAGE");
    if (regles.ParClasse) {
        // The cut comes before the "continued" suffix is added, so a long class name does not push
        // the suffix out of these 45 characters.
        std::string classe = ClasseEleveALaDateImpAbsence(rang.Eleve, rang.Debut).substr(0, 45);
        if (suite) classe += " " + TraduireCle("EcnImpAbsenceSaisieAbsenceListeSuite");
        t.Eleve.Affecter(classe);
    }
    // On a heading line Eleve holds the text drawn at the left and Sante the one drawn at the
    // right.
    t.Sante.Affecter(TraduireCle("TvlConstPeriode") + " : " + regles.Periode);
    // The blank line carries no mark, so nothing is drawn for it, but it counts in the rows of the
    // page.
    Nouvelle();
    // the titles of the entry that starts the page
    const bool retard = rang.Genre == kLigneAbsRetRetard;
    LigneImpAbsenceSaisie& c1 = Nouvelle();
    c1.Marque.Affecter("TITRECOL1");
    c1.Genre = rang.Genre;
    c1.Eleve.Affecter(TraduireCle("EcnAffGrilleAbsenceEleveNom"));
    c1.Classe.Affecter(TraduireCle("EcnAffGrilleAbsenceEleveClasse"));
    c1.Responsable.Affecter(TraduireCle("EcnAffGrilleAbsenceEleveResponsable"));
    c1.Date.Affecter(TraduireCle(retard ? "EcnAffGrilleAbsRetEleveDebutRetard" : "EcnAffGrilleAbsenceEleveDate"));
    c1.Heures.Affecter(TraduireCle(retard ? "TvlConstDuree" : "TvlConstHeures"));
    c1.MotifAbsence.Affecter(TraduireCle("EcnAffGrilleAbsenceEleveMotif"));
    c1.Matiere.Affecter(TraduireCle("EcnAffGrilleAbsRetEleveMatiere"));
    c1.Ouverture.Affecter(TraduireCle("EcnAffGrilleAbsRetEleveOuv"));
    // On the first title row DJBrutes and Recevable hold the titles of their whole groups; the
    // titles of the single columns are on the second row.
    c1.DJBrutes.Affecter(LignesAbsRetTitreGroupeDemiJournees(3));
    c1.Recevable.Affecter(LignesAbsRetTitreGroupeStatuts());
    LigneImpAbsenceSaisie& c2 = Nouvelle();
    c2.Marque.Affecter("TITRECOL2");
    // Both title rows need the genre: for a lateness the hours title spans the two rows, and the
    // second must know that it has to stay empty.
    c2.Genre = rang.Genre;
    c2.Heures.Affecter(TraduireCle("TvlConstCours"));
    c2.DJBrutes.Affecter(TraduireCle("EcnAffGrilleAbsenceEleveDemiJourBrut"));
    c2.DJCalculees.Affecter(TraduireCle("EcnAffGrilleAbsenceEleveDemiJourCal"));
    c2.DJBulletin.Affecter(TraduireCle("EcnAffGrilleAbsenceEleveJourBul"));
    c2.Recevable.Affecter(TraduireCle("EcnAffGrilleAbsenceEleveRecevable"));
    c2.HorsEtablissement.Affecter(TraduireCle("EcnAffGrilleAbsenceEleveHorsEtablissement"));
    c2.Sante.Affecter(TraduireCle("EcnAffGrilleAbsenceEleveSante"));
}

// An entry line; `responsable` 0 or 1 names the guardian it shows, -1 none.
void ConstructionImpAbsence::AjouterRang(const LigneListeAbsRet& r, uint8_t drapeaux, int responsable) {
    // This reference stays valid to the end of the method because no other line is added here.
    LigneImpAbsenceSaisie& l = Nouvelle();
    l.Marque.Affecter("LIGNE");
    l.Drapeaux = drapeaux;
    l.Genre = r.Genre;
    if (responsable >= 0) ResponsableDansLigneImpAbsence(l, r.Eleve, responsable);
    // Other genres, such as infirmary visits, have no letter and leave the cell empty.
    const char* lettre = r.Genre == kLigneAbsRetAbsence ? "EcnAffListeAbsRetEleveA"
                         : r.Genre == kLigneAbsRetRetard ? "EcnAffListeAbsRetEleveR"
                         : r.Genre == kLigneAbsRetRepas  ? "EcnAffListeAbsRetEleveAR"
                                                         : nullptr;
    if (lettre) l.AouR.Affecter(TraduireCle(lettre).substr(0, 1));
    std::string texte;
    LireNomPrenomEleve(r.Eleve, texte);
    l.Eleve.Affecter(texte);
    // The class is the one at the start of the entry, so a pupil who changed class may show two
    // different ones in the same list.
    l.Classe.Affecter(ClasseEleveALaDateImpAbsence(r.Eleve, r.Debut));
    if (const std::optional<Eleve> e = LireEnregistrement<Eleve>(r.Eleve); e && e->AnneeCourante.Regime)
        if (const std::optional<RegimeEleve> g = LireEnregistrement<RegimeEleve>(e->AnneeCourante.Regime)) l.Regime.Affecter(g->Libelle.Texte());
    l.Date.Affecter(LignesAbsRetTexteDate(r, 6));
    // An entry without a reason thus gets a white square in the reason column.
    l.CouleurMotifAbsence = l.CouleurMotifRetard = clWhite;
    // Motif is a record number in one of two tables, chosen by the genre. The same number means
    // different reasons for an absence and a lateness, so the genre must be tested before reading.
    if (r.Motif && (r.Genre == kLigneAbsRetAbsence || r.Genre == kLigneAbsRetInternat)) {
        if (const std::optional<MotifAbsence> m = LireEnregistrement<MotifAbsence>(r.Motif)) {
            l.MotifAbsence.Affecter(m->Libelle.Texte());
            l.CouleurMotifAbsence = m->Couleur;
        }
    } else if (r.Motif && r.Genre == kLigneAbsRetRetard) {
        if (const std::optional<MotifRetard> m = LireEnregistrement<MotifRetard>(r.Motif)) {
            l.MotifRetard.Affecter(m->Libelle.Texte());
            l.CouleurMotifRetard = m->Couleur;
        }
    }
    const auto ouiNon = [](bool b) { return TraduireCle(b ? "TvlConstOui" : "TvlConstNon"); };
    // Fields not filled for a genre stay empty; the drawing code greys several of those cells.
    switch (r.Genre) {
    case kLigneAbsRetAbsence:
        l.Heures.Affecter(LignesAbsRetTexteHeures(r));
        // -1 as the end place marks an absence that is still open.
        if (r.PlaceFin == -1) l.Ouverture.Affecter(TraduireCle("EcnAffGrilleAbsRetEleveO"));
        l.DJBrutes.Affecter(LignesAbsRetTexteDJBrutes(r));
        l.DJCalculees.Affecter(LignesAbsRetTexteDJCalculees(r));
        l.DJBulletin.Affecter(LignesAbsRetTexteDJBulletin(r));
        l.Recevable.Affecter(ouiNon(r.Recevable));
        l.HorsEtablissement.Affecter(ouiNon(r.HorsEtablissement));
        l.Sante.Affecter(ouiNon(r.Sante));
        break;
    case kLigneAbsRetRetard:
        // For a lateness, Source is the number of its own record, from which the duration is read.
        l.Heures.Affecter(DureeRetardImpAbsence(r.Source));
        if (r.Matiere) l.Matiere.Affecter(LireLibelleMatiere(r.Matiere));
        break;
    case kLigneAbsRetInfirmerie:
        l.Accompagnateur.Affecter(r.Accompagnateur);
        l.Commentaire.Affecter(r.Commentaire);
        l.DureeInfirmerie.Affecter(TexteDureeImpAbsenceSaisie(r.Debut, r.Fin));
        break;
    default: break;
    }
    l.Regle = r.Regle;
}

} // namespace

// Lays the rows out page by page. Consecutive rows of a pupil form a group whose name, class and
// the like appear on its first line; they are shown again at the top of a new page. Rows must come
// sorted by pupil, since a group is found by comparing each row with the one before.
void AjouterLignesImpAbsenceSaisie(std::vector<LigneImpAbsenceSaisie>& lignes, const std::vector<LigneListeAbsRet>& tous,
                                   const ReglesLignesImpAbsence& regles) {
    ConstructionImpAbsence k{lignes, regles};
    std::vector<const LigneListeAbsRet*> rangs;
    // Rows are filtered before anything else, so that looking at the previous and next row below
    // sees printed rows only. The pointers refer to `tous`, which must stay unchanged during the
    // call.
    for (const LigneListeAbsRet& r : tous)
        if (!r.Regle || regles.AvecAbsencesRA) rangs.push_back(&r);
    bool debutAffichage = true; // the next line shows the pupil's cells
    int dansGroupe = 0;         // the group's lines shown on this page so far
    for (size_t i = 0; i < rangs.size(); ++i) {
        const LigneListeAbsRet& r = *rangs[i];
        if (i == 0) k.AjouterTitres(r, false);
        const LigneListeAbsRet* avant = i ? rangs[i - 1] : nullptr;
        // A pupil's absences are kept apart from his other entries. Absence, lateness, meal for
        // one pupil gives two groups: the absence alone, then the lateness with the meal.
        const bool nouveauGroupe =
            !avant || r.Eleve != avant->Eleve || (r.Genre == kLigneAbsRetAbsence) != (avant->Genre == kLigneAbsRetAbsence);
        bool deuxRangees = false;
        if (nouveauGroupe) {
            k.MarquerDerniere();
            debutAffichage = true;
            // a single line: the pupil's next row is another pupil's
            uint32_t a = 1;
            // Only `a` equal to 1 matters afterwards: it means that the next row, if there is one,
            // belongs to someone else. The second guardian then has no line of his own to appear
            // on, so an extra row is made for him.
            for (size_t j = i + 1; j < rangs.size() && rangs[j]->Eleve == r.Eleve; ++j) {
                ++a;
                if (rangs[j]->Genre != r.Genre) break;
            }
            deuxRangees = a == 1 && regles.AvecResponsable && DeuxResponsablesImpAbsence(r.Eleve);
            if (deuxRangees && k.UneRangeeLibre()) {
                // both rows on one page
                k.RemplirPage();
                k.AjouterTitres(r, regles.ParClasse);
            }
        }
        // Counting starts again at each group and each new page, so the guardians are repeated
        // along with the pupil's name.
        if (debutAffichage) dansGroupe = 0;
        // The first line of the group shows guardian 0, the second guardian 1, and the later ones
        // none.
        k.AjouterRang(r, debutAffichage ? kLigneImpAbsPremiere : 0, dansGroupe <= 1 ? dansGroupe : -1);
        if (deuxRangees) {
            // Set before the next line is added, because back() would then be that new line.
            k.lignes.back().Drapeaux |= kLigneImpAbsDouble;
            LigneImpAbsenceSaisie& s = k.Nouvelle();
            s.Marque.Affecter("LIGNE");
            s.Genre = r.Genre;
            // The extra row ends the group. It carries no entry of its own: the other cells of the
            // line above stretch over it.
            s.Drapeaux = kLigneImpAbsDerniere | kLigneImpAbsSuiteDouble;
            ResponsableDansLigneImpAbsence(s, r.Eleve, 1);
        }
        debutAffichage = false;
        ++dansGroupe;
        // The titles are added only if a row follows, so the report does not end on a page of
        // titles alone. They are built from the next row, whose class and genre they must show.
        if (k.PagePleine() && i + 1 < rangs.size()) {
            k.MarquerDerniere();
            k.AjouterTitres(*rangs[i + 1], regles.ParClasse);
            debutAffichage = true;
        }
    }
    k.MarquerDerniere();
    // Ends the class on a full page so that the next one starts on a new page. A class without
    // rows adds nothing at all, not even titles.
    if (regles.ParClasse && !rangs.empty()) k.RemplirPage();
}

// `P` is the number of rows per page. The lines are first built in construites_, then copied to
// the table the report reads.
void TFicheImpAbsenceSaisieListe::ConstruireLignes(uint32_t P) {
    construites_.clear();
    const bool selection = RessourceCochee(*QRVCLImprimante1) == TRessourceImpression::Selection;
    // Positions count from 1: position 1 is Rangs[0]. A position of 0, or one beyond the last row,
    // is skipped.
    const auto rangsAux = [this](const std::vector<uint32_t>& positions) {
        std::vector<LigneListeAbsRet> rangs;
        for (const uint32_t p : positions)
            if (p >= 1 && p <= Demande.Rangs.size()) rangs.push_back(Demande.Rangs[p - 1]);
        return rangs;
    };
    ReglesLignesImpAbsence regles;
    regles.LignesParPage = P;
    // Mode 4 hides the box for this option, so a choice saved from another mode must not filter
    // its rows.
    regles.AvecAbsencesRA = AvecAbsencesRA || Mode == 4;
    regles.AvecResponsable = ColonneImprimee(kColResponsable);
    regles.Periode = Demande.Periode;
    // A selection is tested first and therefore prints as one table, whatever the option per class
    // says.
    if (selection) {
        AjouterLignesImpAbsenceSaisie(construites_, rangsAux(Demande.PositionsSelectionnees), regles);
    } else if (!ImprimerUneClasseParTableau) {
        AjouterLignesImpAbsenceSaisie(construites_, Demande.Rangs, regles);
    } else {
        regles.ParClasse = true;
        const auto [tri1, tri2] = ColonnesTriAbsRet(Mode);
        std::vector<uint32_t> classes = Demande.Lignes.Classes;
        // Classes print in the order of their record numbers, not of their names.
        std::sort(classes.begin(), classes.end());
        // A copy, because the loop replaces the list of classes while Demande must keep the full
        // one.
        DemandeLignesAbsRet uneClasse = Demande.Lignes;
        for (const uint32_t classe : classes) {
            // Each class is asked for anew, one at a time, instead of being picked out of
            // Demande.Rangs.
            uneClasse.Classes = {classe};
            AjouterLignesImpAbsenceSaisie(construites_, LignesAbsRetTrieesPour(uneClasse, tri1, tri2), regles);
        }
    }
    // Without a table the lines stay in construites_ and nothing is copied.
    if (!lignes_.Existe()) return;
    for (const LigneImpAbsenceSaisie& l : construites_) {
        LigneImpAbsenceSaisie& n = lignes_.Nouvelle();
        n = l;
        lignes_.Ajouter();
    }
}

// ---- the page band -------------------------------------------------------------------------------

void TFicheImpAbsenceSaisieListe::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    // Forgets the group titles of the former layout, so that the first one drawn starts from its
    // own rectangle.
    ligneGroupes_ = -1;
    // none while the layout is measured
    if (QRVCLReport1.PageEnCours == 0) return;
    for (int32_t i = 1; i <= Colonnes->Liste->NombreColonnesImprimees(); ++i) {
        std::string nom;
        Colonnes->Liste->DonnerCodeColonne(i, nom);
        const int code = PositionColonneAbsenceEleve(nom);
        // A name with no known code gets no column, so DessinerCellule can count on a code from 1
        // to kColCommentaire.
        if (code < 1 || code > kColCommentaire) continue;
        // The code is captured by value because the variable ends with each turn of the loop.
        bande->AjouterColonneMethode(0, 255, Colonnes->Liste->DonnerLargeurColonne(i),
                                     [this, code](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
                                         DessinerCellule(code, b, ligne, etat, c, rect);
                                     });
    }
}

// Moves lignes_ to the line asked for; the drawing methods then read it through Courante().
bool TFicheImpAbsenceSaisieListe::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

// Draws one title over several neighbouring columns although each column is drawn by its own call.
// Every call widens the rectangle and draws the title again over the former one. Columns at
// 200-240 and 240-280 thus end with a single title from 200 to 280.
void TFicheImpAbsenceSaisieListe::DessinerTitreGroupe(int groupe, const std::string& texte, TQRVCLBande& b, int32_t ligne,
                                                      TCanvas& c, const TRect& rect) {
    // A new line closes both groups, so a title cannot grow from a rectangle left by an earlier
    // line.
    if (ligne != ligneGroupes_) {
        ligneGroupes_ = ligne;
        groupeOuvert_[0] = groupeOuvert_[1] = false;
    }
    TRect& g = rectGroupes_[groupe];
    // a column against the title's right edge widens it; another starts a title of its own
    if (groupeOuvert_[groupe] && rect.Left == g.Right) {
        g.Right = rect.Right;
    } else {
        g = rect;
        groupeOuvert_[groupe] = true;
    }
    b.DessinerCellule(c, g, texte, DT_CENTER | DT_VCENTER, kQuatreBordsImpAbs, clSilver, fsBold, clBlack, true);
}

// Called for both title rows. Most titles cover the two rows; the guardian, half-day and status
// columns put a general title above and detailed ones below.
void TFicheImpAbsenceSaisieListe::DessinerTitre(int code, TQRVCLBande& b, int32_t ligne, TCanvas& c, TRect& rect) {
    const LigneImpAbsenceSaisie& l = lignes_.Courante();
    const bool premiere = l.Marque.Texte() == "TITRECOL1";
    const auto titre = [&](const std::string& texte, const TRect& r) {
        b.DessinerCellule(c, r, texte, DT_CENTER | DT_VCENTER, kQuatreBordsImpAbs, clSilver, fsBold, clBlack, true);
    };
    // a title over both rows is drawn once, from the first
    const auto surDeux = [&](const std::string& texte) {
        if (!premiere) return;
        TRect r = rect;
        // Works on a copy of the rectangle and stretches it over this row and the next.
        b.CalculerPositionLignes(r, ligne, ligne + 1);
        titre(texte, r);
    };
    switch (code) {
    case kColAouR: return surDeux(TraduireCle("EcnAffGrilleAbsRetEleveAOuR"));
    case kColNom: return surDeux(l.Eleve.Texte());
    case kColClasse: return surDeux(l.Classe.Texte());
    case kColRegime: return surDeux(TraduireCle("TvlColonAbsenceRepasRegime"));
    case kColDate: return surDeux(l.Date.Texte());
    case kColMotif: return surDeux(l.MotifAbsence.Texte());
    case kColMatiere: return surDeux(l.Matiere.Texte());
    case kColOuverture: return surDeux(l.Ouverture.Texte());
    case kColRegle: return surDeux(TraduireCle("EcnAffGrilleAbsRetEleveRA"));
    case kColDuree: return surDeux(TraduireCle("TvlConstDuree"));
    case kColAccompagnateur: return surDeux(TraduireCle("TvlColonPassageInfirmerieAccomp"));
    case kColCommentaire: return surDeux(TraduireCle("EcnAffGrilleAbsRetEleveCommentaire"));
    case kColHeures:
        if (l.Genre == kLigneAbsRetRetard) return surDeux(l.Heures.Texte());
        // Outside latenesses the two rows carry different words, so each row draws its own.
        return titre(l.Heures.Texte(), rect);
    case kColResponsable: {
        if (premiere) return titre(l.Responsable.Texte(), rect);
        const char* cles[] = {"TvlConstNom", "EcnImpAbsenceSaisieTitreResponsableTelFixe", "EcnImpAbsenceSaisieTitreResponsableTelPort"};
        const int largeur = rect.Width();
        for (int k = 0; k < 3; ++k) {
            TRect r = rect;
            // The limits are computed from the full width, so rounding leaves no gap: a width of
            // 100 gives 0-33, 33-66 and 66-100. The entry lines divide the cell in the same way,
            // which keeps titles and values aligned.
            r.Left = rect.Left + largeur * k / 3;
            r.Right = rect.Left + largeur * (k + 1) / 3;
            titre(TraduireCle(cles[k]), r);
        }
        return;
    }
    default: break;
    }
    const bool demiJournees = code >= kColDJBrute && code <= kColDJBull;
    // Past this point the code is in 11 to 13 or 14 to 16, which the array indexes below rely on.
    if (!demiJournees && !(code >= kColRece && code <= kColSante)) return;
    if (premiere) return DessinerTitreGroupe(demiJournees ? 0 : 1, demiJournees ? l.DJBrutes.Texte() : l.Recevable.Texte(), b, ligne, c, rect);
    const ShortString<30>* jours[] = {&l.DJBrutes, &l.DJCalculees, &l.DJBulletin};
    const ShortString<50>* statuts[] = {&l.Recevable, &l.HorsEtablissement, &l.Sante};
    const PoliceHuitPointsImpAbsence police(c);
    titre(demiJournees ? jours[code - kColDJBrute]->Texte() : statuts[code - kColRece]->Texte(), rect);
}

void TFicheImpAbsenceSaisieListe::DessinerCellule(int code, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                                                  TRect& rect) {
    // Nothing is drawn if the line was not read or the table does not exist, as Courante() would
    // not hold the line wanted.
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpAbsenceSaisie& l = lignes_.Courante();
    const std::string marque = l.Marque.Texte();
    if (marque == "TITREPAGE") {
        // The heading spans all the columns but is drawn once, by the name column. The other
        // columns leave it alone.
        if (code != kColNom) return;
        TRect r = rect;
        b.CalculerPositionColonnes(r, 1, b.NombreColonnes);
        b.RemplirFondCellule(c, r, clWhite, true);
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        b.EcrireTexteCellule(c, r, l.Eleve.Texte(), DT_LEFT | DT_VCENTER, false, "");
        b.EcrireTexteCellule(c, r, l.Sante.Texte(), DT_RIGHT | DT_VCENTER, false, "");
        return;
    }
    if (marque == "TITRECOL1" || marque == "TITRECOL2") return DessinerTitre(code, b, ligne, c, rect);
    if (marque != "LIGNE") return;

    const bool premiere = l.Drapeaux & kLigneImpAbsPremiere, derniere = l.Drapeaux & kLigneImpAbsDerniere;
    const bool double_ = l.Drapeaux & kLigneImpAbsDouble, suite = l.Drapeaux & kLigneImpAbsSuiteDouble;
    // The other cells of this row are already covered by the line above, which was drawn over both
    // rows; drawing them here would erase half of that.
    if (suite && code != kColResponsable) return;
    TRect r = rect;
    // From here on `r` may be two rows high, and the drawing below must use it rather than `rect`.
    if (double_ && code != kColResponsable) b.CalculerPositionLignes(r, ligne, ligne + 1);
    const bool absence = l.Genre == kLigneAbsRetAbsence;
    const auto cellule = [&](const std::string& texte, uint16_t format, uint8_t bords, TColor fond, TFontStyles style, TColor encre) {
        b.DessinerCellule(c, r, texte, format | DT_VCENTER, bords, fond, style, encre, true);
    };
    if (code <= kColResponsable) {
        // the pupil's cells: one frame around his group
        uint8_t bords = bcGauche | bcDroite;
        if (premiere) bords |= bcHaut;
        // In a pair of rows the "last" flag is on the second row. The stretched cells need their
        // bottom edge now, while the guardian cell stays open towards the second guardian.
        if (derniere || (double_ && code != kColResponsable)) bords |= bcBas;
        if (code == kColResponsable) {
            b.RemplirFondCellule(c, r, clWhite, true);
            const int largeur = r.Width();
            const std::string textes[] = {l.Responsable.Texte(), l.TelFixe.Texte(), l.TelPortable.Texte()};
            for (int k = 0; k < 3; ++k) {
                TRect p = r;
                p.Left = r.Left + largeur * k / 3;
                p.Right = r.Left + largeur * (k + 1) / 3;
                b.DessinerCellule(c, p, textes[k], (k == 0 ? DT_LEFT : DT_RIGHT) | DT_VCENTER, 0, clWhite, 0, clBlack, true);
            }
            // The frame is traced last because the white backgrounds of the three parts would
            // otherwise cover it.
            TQRVCLBande::TracerBordsCellule(c, r, bords, clBlack);
            return;
        }
        // The text appears on the first line of the group; the others draw an empty cell with its
        // side borders.
        const std::string texte = !premiere            ? std::string()
                                  : code == kColAouR   ? l.AouR.Texte()
                                  : code == kColNom    ? l.Eleve.Texte()
                                  : code == kColClasse ? l.Classe.Texte()
                                                       : l.Regime.Texte();
        return cellule(texte, code == kColAouR ? DT_CENTER : DT_LEFT, bords, clWhite, code == kColAouR ? 0 : fsBold, clBlack);
    }
    switch (code) {
    case kColDate: return cellule(l.Date.Texte() + " ", DT_LEFT, kQuatreBordsImpAbs, clWhite, fsBold, clBlack);
    case kColMotif: {
        const bool retard = l.Genre == kLigneAbsRetRetard;
        cellule("", DT_LEFT, kQuatreBordsImpAbs, clWhite, 0, clBlack);
        // A row 20 high gives a margin of 4 and a square of 12, hence 4 below the square too.
        const int h = r.Height(), marge = h / 5, cote = 3 * h / 5;
        const TRect carre = Rect(r.Left + marge, r.Top + marge, r.Left + marge + cote, r.Top + marge + cote);
        // AjouterRang fills the colour matching the genre and leaves the other white, so the same
        // test must choose the colour here and the text below.
        b.RemplirFondCellule(c, carre, retard ? l.CouleurMotifRetard : l.CouleurMotifAbsence, false);
        TQRVCLBande::TracerBordsCellule(c, carre, kQuatreBordsImpAbs, clBlack);
        TRect texte = r;
        texte.Left = carre.Right;
        b.DefinirPoliceCellule(c, clBlack, 0);
        b.EcrireTexteCellule(c, texte, retard ? l.MotifRetard.Texte() : l.MotifAbsence.Texte(), DT_LEFT | DT_VCENTER, true, ".");
        return;
    }
    case kColHeures: return cellule(l.Heures.Texte(), DT_RIGHT, kQuatreBordsImpAbs, clWhite, 0, clBlack);
    case kColMatiere:
        if (absence) return cellule(l.Matiere.Texte(), DT_LEFT, kQuatreBordsImpAbs, kGrisClairImpAbs, 0, clBlack);
        return cellule(l.Matiere.Texte(), DT_LEFT, kQuatreBordsImpAbs, clWhite, l.Genre == kLigneAbsRetRetard ? fsBold : 0, clBlack);
    case kColOuverture: return cellule(l.Ouverture.Texte(), DT_CENTER, kQuatreBordsImpAbs, kGrisClairImpAbs, 0, clRed);
    case kColDJBrute:
    case kColDJCalc:
    // Half-days are filled for absences alone; for the other genres the cell is empty and grey.
    // The same holds for the three status columns below.
    case kColDJBull: {
        const ShortString<30>* jours[] = {&l.DJBrutes, &l.DJCalculees, &l.DJBulletin};
        const PoliceHuitPointsImpAbsence police(c);
        return cellule(jours[code - kColDJBrute]->Texte(), DT_RIGHT, kQuatreBordsImpAbs, absence ? clWhite : kGrisClairImpAbs, 0, clBlack);
    }
    case kColRece:
    case kColHorsEtab:
    case kColSante: {
        const ShortString<50>* statuts[] = {&l.Recevable, &l.HorsEtablissement, &l.Sante};
        const PoliceHuitPointsImpAbsence police(c);
        return cellule(statuts[code - kColRece]->Texte(), DT_CENTER, kQuatreBordsImpAbs, absence ? clWhite : kGrisClairImpAbs, 0, clBlack);
    }
    case kColRegle: {
        // The picture is left out in black and white. A "V" stands in for it then, and also when
        // the resource cannot be loaded.
        const QImage coche = l.Regle && !noirEtBlanc_ ? LoadResource("CHECK", TResourceType::Bitmap) : QImage();
        cellule(l.Regle && coche.isNull() ? "V" : "", DT_CENTER, kQuatreBordsImpAbs, clWhite, fsBold, clBlack);
        if (!coche.isNull()) {
            const int h = r.Height();
            // Centres a square as wide as the row is high: in a cell of 30 by 20 it starts 5 from
            // the left. It is drawn after the cell, whose background would cover it.
            const int x = r.Left + (r.Width() - h) / 2;
            c.StretchDraw(Rect(x, r.Top, x + h, r.Bottom), coche);
        }
        return;
    }
    case kColDuree: return cellule(l.DureeInfirmerie.Texte(), DT_LEFT, kQuatreBordsImpAbs, clWhite, fsBold, clBlack);
    case kColAccompagnateur: return cellule(l.Accompagnateur.Texte(), DT_LEFT, kQuatreBordsImpAbs, clWhite, fsBold, clBlack);
    case kColCommentaire: return cellule(l.Commentaire.Texte(), DT_LEFT, kQuatreBordsImpAbs, clWhite, fsBold, clBlack);
    default: break;
    }
}

// ---- entry points ----------------------------------------------------------------------------------

void InitialiserImpAbsenceSaisieListe() {
    // The print command is reached by this name, so it must match the one used by the callers.
    RegistreCoquille().AjouterRepondeurImpression("ImpAbsenceSaisieListe", LancerImpressionAbsenceSaisieListe);
}

void FinaliserImpAbsenceSaisieListe() {
    // Does nothing when no form is open.
    if (OuverteImpAbsenceSaisie) OuverteImpAbsenceSaisie->Close();
}

} // namespace tvl
