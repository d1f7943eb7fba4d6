/*
 * Shows one pupil's marks for a chosen service, period by period, with his identity, his graph and
 * his annual file, or the annual results when every service is chosen at once. A choice runs down
 * a fixed chain: class, then service, then pupil, then a refresh of the results, and each step
 * refills the next combo box with its signals blocked before calling the next step itself. The
 * combo rows are bare indexes into the vectors below, so box and vector must change together. The
 * refresh files the results by period, and the list cells read them back at paint time.
 */
#include "marks/fiche/EcnAffAppreciationBulletin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QResizeEvent>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "controls/EcranAncre.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CahierTextesPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/Patience.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "foundation/DateHeure.h"
#include "marks/bulletins/EcnAffSaisieBulletin.h"
#include "marks/saisie/EcnLstService.h"
#include "marks/fiche/EcnAffFicheEleve.h"
#include "marks/fiche/EcnAffichageBilanAnnuel.h"
#include "marks/fiche/EcnAffGrapheEleve.h"
#include "marks/fiche/EcnAffichagePhoto.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/Collation.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/notes/ListeServices.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/UniteTable.h"

namespace tvl {

// Handed by address, with the sheet pointer, to ecranAppreciationBulletin. While it is false
// FicheAppreciationBulletin() answers null, which turns the refresh and layout entry points into
// no-ops.
bool AppreciationBulletinAffichee = false;
// True while the first row of ComboService stands for every service. ServiceCourantAppreciation
// then returns 0, the same value as for no service at all, so code that must tell the two apart
// tests this flag first.
bool ModeTousServices = false;
// Whether ComboService starts with the row for every service. It shifts the other rows by one, and
// RemplirServicesAppreciation sets it anew at each fill.
bool TousServicesPropose = false;
// From 1 to 3, derived from the class's grading kind by ActualiserAppreciationBulletin. The
// counts, the lists shown and their heights all depend on it, so it must be set before
// ConstruireListesNotes runs.
int NombrePeriodesAffichees = 1;
uint32_t ClasseCouranteAppreciation = 0;
// Pupil numbers in the row order of ComboEleve: row i of the box is element i here.
std::vector<uint32_t> ElevesAffiches;
// Row numbers into ListeServices().Lignes, not service numbers. They mean nothing once that list
// is rebuilt or freed, so they are cleared whenever that happens.
std::vector<int32_t> PositionsServices;

namespace {

TFicheAppreciationBulletin* FicheEcnAffAppreciationBulletin = nullptr;
// The service chosen last: a class change offers it first when the new class has it.
uint32_t ServiceSelection = 0;
// Class numbers in the row order of ComboClasse. Its content is what ChoisirClasseAppreciation
// uses to turn the chosen row into a class.
std::vector<uint32_t> ClassesOffertes;

constexpr vcl::TColor kGrisClairEcnAffAppreciationBulletin = 0xE2E2E2, kJauneEcnAffAppreciationBulletin = vcl::clYellow, kEntete = 0x80FF80;
constexpr int kHauteurTitreEcnAffAppreciationBulletin = 25;

std::string CleEcnAffAppreciationBulletin(const char* cle) { return TraduireCle(cle); }

// Turns the rank of a list on the screen into a period number. With kind 1, ranks 1 to 3 stay 1 to
// 3; with kind 2, ranks 1 and 2 become 4 and 5; any other kind gives the whole year whatever the
// rank.
uint32_t PeriodeDeRang(uint32_t classe, int k) {
    const uint8_t genre = LireGenreNotationClasse(classe);
    return genre == 1 ? uint32_t(k) : genre == 2 ? uint32_t(k) + 3 : kPeriodeAnnee;
}

// Paints the whole cell, background first, and sets colour, style and size of the font at each
// call, so nothing carries over from the cell painted before on the same canvas.
void CelluleEcnAffAppreciationBulletin(vcl::TCanvas& c, const vcl::TRect& r, const std::string& t, vcl::TColor fond, bool gras, int taille,
             uint32_t format = vcl::DT_CENTER) {
    c.Brush.Color = fond;
    c.FillRect(r);
    c.Font.SetColor(vcl::clBlack);
    c.Font.SetStyle(gras ? vcl::fsBold : 0);
    c.Font.SetSize(taille);
    DessinerTexteCellule(c, r, 2, 0, t, format | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX);
}

// A mark that is not filled in gives an empty text, so its cell is painted with the background
// alone.
std::string NoteEcnAffAppreciationBulletin(TNote n) { return NoteEstRenseignee(n) ? NoteEnTexte(n, true, false) : std::string(); }

// Day, month and year on two digits each: 5 March 2024 gives "05/03/24", the year being 2024 % 100
// = 24 and each number being written digit by digit to keep the leading zero.
std::string DateCourte(double date) {
    int32_t a, m, j;
    DecoderDate(date, a, m, j);
    auto deux = [](int32_t n) { return std::string(1, char('0' + n / 10 % 10)) + char('0' + n % 10); };
    return deux(j) + "/" + deux(m) + "/" + deux(a % 100);
}

// Answers false as well when the service record cannot be reached, service 0 included, because the
// flag is set just inside the callback.
bool ServicePrincipal(uint32_t service) {
    bool principal = false;
    SurEnregistrement(UniteServices(), service, [&] { principal = ServiceCourant().Principal != 0; });
    return principal;
}

// A service reads as its subject followed by the group's name, or the class's name when it has no
// group. A sub-service is indented by five blanks and cut to 25 bytes, blanks included, which
// leaves 20 for its label; the subject follows in brackets and is not cut.
std::string TexteLigneService(const LigneService& l) {
    std::string matiere;
    LireLibelleMatiere(l.Matiere, false, matiere);
    if (!l.SousService) {
        std::string cg;
        if (l.Groupe) {
            if (const auto lu = LireEnregistrement<Groupe>(l.Groupe)) cg = lu->Nom.Texte();
        } else if (const auto lu = LireEnregistrement<Classe>(l.Classe)) cg = lu->Nom.Texte();
        return matiere + "  " + cg;
    }
    std::string sous;
    if (const auto lu = LireEnregistrement<SousMatiere>(l.SousMatiere)) sous = lu->Libelle.Texte();
    return ("     " + sous).substr(0, 25) + " ( " + matiere + " )";
}

QString Q_EcnAffAppreciationBulletin(const std::string& s) { return vcl::AnsiToQString(s); }

// The main window's size classes (1, the smallest, until the main window lays itself out).
bool FenetreEtroite() { return DispositionFenetrePrincipale && DispositionFenetrePrincipale->ClasseLargeur < 4; }
bool FenetreBasse() { return DispositionFenetrePrincipale && DispositionFenetrePrincipale->ClasseHauteur < 4; }
// Without a main window layout, class 5 is taken, which agrees with the two tests above: they too
// then answer as for a window that is neither narrow nor low.
int TaillePoliceNotes() { return TaillePoliceListe(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 5); }

// The font goes to the canvas as well as to the list, since the cells are drawn with the canvas
// font and change just its colour, style and size.
void AppliquerPoliceNotes(TVyxStringList* l) {
    vcl::TFont police = l->Font();
    police.SetSize(TaillePoliceNotes());
    l->SetFont(police);
    l->Canvas().Font.Assign(police);
}

double PremierJourAnneeEcnAffAppreciationBulletin() { return LireCalendrier().PremierJour; }
double DernierJourAnnee() { return LireCalendrier().DernierJour; }

// The pupils made current by a walk, in name order.
struct ElevesTries {
    std::vector<std::pair<std::string, uint32_t>> liste;
    // Called with the pupils table standing on the pupil to add. Duplicates are judged by number,
    // not by name: a pupil met twice in the walk is kept once, while two pupils of the same name
    // both stay.
    static bool Ajouter(void* p) {
        auto* e = static_cast<ElevesTries*>(p);
        std::string nom;
        LireNomPrenomEleveCourant(nom);
        const uint32_t n = NumeroCourant(UniteEleves());
        if (std::none_of(e->liste.begin(), e->liste.end(), [n](const auto& x) { return x.second == n; })) e->liste.emplace_back(nom, n);
        return false;
    }
    // Sorts the list in place by plain string comparison and returns the numbers alone. The sort
    // is stable, so pupils of the same name keep the order in which the walk met them.
    std::vector<uint32_t> Trier() {
        std::stable_sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<uint32_t> v;
        for (const auto& x : liste) v.push_back(x.second);
        return v;
    }
};

// Needs the service list built and PositionsServices filled beforehand. Signals are blocked
// because clearing a combo box and adding its first row move the current index, which would run
// ComboServiceChange on a half-filled box. The caller sets the row afterwards.
void RemplirServicesAppreciation() {
    TFicheAppreciationBulletin* f = FicheEcnAffAppreciationBulletin;
    f->ComboService->blockSignals(true);
    f->ComboService->clear();
    TousServicesPropose = false;
    const std::vector<LigneService>& lignes = ListeServices().Lignes;
    bool tete = true;
    if (ModeEnseignant()) tete = ProfesseurEstProfPrincipalDeClasse(ProfesseurConnecte, ClasseCouranteAppreciation);
    // The row for every service needs four things: at least one service, the results screen as the
    // current one, a grading kind other than 3, and, for a connected teacher, that he is head
    // teacher of this class.
    if (!PositionsServices.empty() && ResultatsEcrans.EcranResultatsCourant() &&
        LireGenreNotationClasse(ClasseCouranteAppreciation) != 3 && tete) {
        f->ComboService->addItem(Q_EcnAffAppreciationBulletin(CleEcnAffAppreciationBulletin("EcnAffAppreciationBulletinTous")));
        TousServicesPropose = true;
    }
    for (int32_t p : PositionsServices) f->ComboService->addItem(Q_EcnAffAppreciationBulletin(TexteLigneService(lignes[size_t(p)])));
    f->ComboService->blockSignals(false);
}

// Difference between a row of ComboService and an index in PositionsServices. With the row for
// every service present, row 3 of the box is PositionsServices[2]; without it, row 3 is
// PositionsServices[3].
int DecalageServices() { return TousServicesPropose ? 1 : 0; }

} // namespace

// Null while the sheet exists but is not shown. The functions that choose a class, a service or a
// pupil test the raw pointer instead, so they work whenever the sheet exists.
TFicheAppreciationBulletin* FicheAppreciationBulletin() { return AppreciationBulletinAffichee ? FicheEcnAffAppreciationBulletin : nullptr; }

// Returns 0 without a sheet, without a selected row (index -1) or for a row beyond the list. It
// maps the row through ElevesAffiches as it stands, so it must be called before that vector is
// replaced if the former pupil is wanted.
uint32_t EleveCourantAppreciation() {
    if (!FicheEcnAffAppreciationBulletin) return 0;
    const int i = FicheEcnAffAppreciationBulletin->ComboEleve->currentIndex();
    return i >= 0 && size_t(i) < ElevesAffiches.size() ? ElevesAffiches[size_t(i)] : 0;
}

uint32_t ServiceCourantAppreciation() {
    if (!FicheEcnAffAppreciationBulletin || ModeTousServices) return 0;
    const int i = FicheEcnAffAppreciationBulletin->ComboService->currentIndex() - DecalageServices();
    if (i < 0 || size_t(i) >= PositionsServices.size()) return 0;
    return ListeServices().Lignes[size_t(PositionsServices[size_t(i)])].Service;
}

uint32_t ServiceSelectionneAppreciation() { return ServiceSelection; }

// Takes a service picked outside ComboService. In the single-service mode the number is just
// remembered; in the all-services mode the pupil's file is refreshed for it. Picking the same
// service again returns at once, which spares a needless refresh.
void SelectionnerServiceAppreciation(uint32_t service) {
    if (!FicheAppreciationBulletin() || service == ServiceSelection) return;
    ServiceSelection = service;
    if (!ModeTousServices) return;
    HoteFiche.Service = service;
    ActualiserFicheEleve(EleveCourantAppreciation(), ClasseCouranteAppreciation);
}

// The names are copied out while the record is current and shortened afterwards. Without a pupil
// both stay empty. The cut at 28 bytes bounds the text for the first column of the lists.
std::string TexteNomEleveAbrege() {
    std::string nom, prenom;
    SurEnregistrement(UniteEleves(), EleveCourantAppreciation(), [&] {
        nom = EleveCourant().Nom.Texte();
        prenom = EleveCourant().Prenom.Texte();
    });
    return NomEleveAbregeGraphe(nom, prenom).substr(0, 28);
}

std::string TexteClasseAppreciation() {
    std::string nom;
    if (const auto lu = LireEnregistrement<Classe>(ClasseCouranteAppreciation)) nom = lu->Nom.Texte();
    return nom;
}

// Counts the pupil's marks that are numeric. The cells print whatever NoteEstRenseignee accepts,
// which is a different test, so this number need not equal the number of cells with text. A period
// outside 1 to 3 counts 0.
int CompterNotesEleve(int periode) {
    if (!FicheEcnAffAppreciationBulletin || periode < 1 || periode > 3) return 0;
    const auto& d = FicheEcnAffAppreciationBulletin->Periodes[size_t(periode - 1)].Devoirs;
    return int(std::count_if(d.begin(), d.end(), [](const ResultatDevoirEleve& r) { return NoteEstNumerique(r.Eleve); }));
}

// Counts the assignments for which the class has a numeric average, whether or not this pupil has
// a mark for them, so it can exceed CompterNotesEleve for the same period.
int CompterMoyennesClasse(int periode) {
    if (!FicheEcnAffAppreciationBulletin || periode < 1 || periode > 3) return 0;
    const auto& d = FicheEcnAffAppreciationBulletin->Periodes[size_t(periode - 1)].Devoirs;
    return int(std::count_if(d.begin(), d.end(), [](const ResultatDevoirEleve& r) { return NoteEstNumerique(r.Moyenne); }));
}

// Adds up the periods shown: 4, 3 and 5 marks over three trimesters give 12.
int CompterNotesEleveAnnee() {
    int n = 0;
    for (int k = 1; k <= NombrePeriodesAffichees; ++k) n += CompterNotesEleve(k);
    return n;
}

int CompterMoyennesClasseAnnee() {
    int n = 0;
    for (int k = 1; k <= NombrePeriodesAffichees; ++k) n += CompterMoyennesClasse(k);
    return n;
}

// Length of the fullest period, used as the number of assignment columns in each list: with 4, 6
// and 3 assignments the answer is 6. Equal column counts are what lets the lists scroll together.
int NombreMaxDevoirs() {
    if (!FicheEcnAffAppreciationBulletin) return 0;
    size_t n = 0;
    for (int k = 1; k <= NombrePeriodesAffichees; ++k) n = std::max(n, FicheEcnAffAppreciationBulletin->Periodes[size_t(k - 1)].Devoirs.size());
    return int(n);
}

// The widgets hang under PanelAppreciationBulletin and not directly under the sheet, because that
// panel alone moves into the host when the screen is created and comes back when it is withdrawn.
// The three mark lists get their columns later, in ConstruireListesNotes; the year's list gets
// them here.
TFicheAppreciationBulletin::TFicheAppreciationBulletin() {
    setObjectName("FicheAppreciationBulletin");
    PanelAppreciationBulletin = vcl::Child<QWidget>(this, "PanelAppreciationBulletin");
    QWidget* p = PanelAppreciationBulletin;
    PanelTitre = vcl::Child<QWidget>(p, "PanelTitre");
    auto etiquette = [](QWidget* parent, const char* nom, const std::string& texte) {
        auto* l = new QLabel(Q_EcnAffAppreciationBulletin(texte), parent);
        l->setObjectName(nom);
        return l;
    };
    auto combo = [](QWidget* parent, const char* nom) {
        auto* c = new QComboBox(parent);
        c->setObjectName(nom);
        return c;
    };
    auto bouton = [](QWidget* parent, const char* nom, const QString& texte) {
        auto* b = new QToolButton(parent);
        b->setObjectName(nom);
        b->setText(texte);
        return b;
    };
    LabelClasse = etiquette(PanelTitre, "LabelClasse", " " + CleEcnAffAppreciationBulletin("EcnAffAppreciationBulletinClasse") + " ");
    ComboClasse = combo(PanelTitre, "ComboClasse");
    LabelService = etiquette(PanelTitre, "LabelService", " " + CleEcnAffAppreciationBulletin("EcnAffAppreciationBulletinService") + " ");
    ComboService = combo(PanelTitre, "ComboService");
    LabelEleve = etiquette(PanelTitre, "LabelEleve", " " + CleEcnAffAppreciationBulletin("EcnAffAppreciationBulletinEleve") + " ");
    ComboEleve = combo(PanelTitre, "ComboEleve");
    BtnPrecedent = bouton(PanelTitre, "BtnPrecedent", "<");
    BtnSuivant = bouton(PanelTitre, "BtnSuivant", ">");
    BtnPhoto = bouton(PanelTitre, "BtnPhoto", "P");
    BtnPhoto->setCheckable(true);
    BtnPhoto->setToolTip(Q_EcnAffAppreciationBulletin(CleEcnAffAppreciationBulletin("EcnAffAppreciationBulletinPhotoDEleve")));
    BtnPhoto->setVisible(AdministrationEcrans.AutoriseAffichagePhotoEleve());
    BtnOutils = bouton(PanelTitre, "BtnOutils", "...");
    BtnOutils->setToolTip(Q_EcnAffAppreciationBulletin(CleEcnAffAppreciationBulletin("EcnAffAppreciationBulletinParametres")));
    // Stays hidden until ChoisirServiceAppreciation enters the all-services mode.
    // PanelTitrePreResize places the photo button according to this visibility.
    BtnOutils->hide();

    PanelListeNotes = vcl::Child<QWidget>(p, "PanelListeNotes");
    // Three lists exist whatever the class; ConstruireListesNotes shows as many as there are
    // periods.
    for (int k = 1; k <= 3; ++k) {
        auto* l = new TVyxStringList(PanelListeNotes);
        l->setObjectName(QString("ListeNotes%1").arg(k));
        l->SetVyxOptions(SansSelection);
        l->SetScrollBars(TScrollStyle::ssNone);
        l->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
        l->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
        ListesNotes[size_t(k - 1)] = l;
    }
    // The bottom list carries the scroll bar: the others follow its first column.
    ListesNotes[2]->OnTopLeftChanged = [this](vcl::TObject*) {
        for (int k : {0, 1}) ListesNotes[size_t(k)]->EcrirePremiereColVisible(ListesNotes[2]->LeftCol());
    };
    // With two periods the second list is the last one shown and carries the scroll bar, so it
    // needs a handler of its own to move the first.
    ListesNotes[1]->OnTopLeftChanged = [this](vcl::TObject*) { ListesNotes[0]->EcrirePremiereColVisible(ListesNotes[1]->LeftCol()); };

    PanelGraphe = vcl::Child<QWidget>(p, "PanelGraphe");
    PanelInfosEleve = vcl::Child<QWidget>(p, "PanelInfosEleve");
    ListeInfos = vcl::Child<TVyxStringList>(PanelInfosEleve, "ListeInfos");
    ListeInfos->SetVyxOptions(SansSelection);
    ListeInfos->SetScrollBars(TScrollStyle::ssNone);
    ListeInfos->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
    ListeInfos->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
    LabelNom = etiquette(PanelInfosEleve, "LabelNom", CleEcnAffAppreciationBulletin("TvlConstNom"));
    PanelNom = etiquette(PanelInfosEleve, "PanelNom", "");
    LabelPrenom = etiquette(PanelInfosEleve, "LabelPrenom", CleEcnAffAppreciationBulletin("EcnAffAppreciationBulletinPrenom"));
    PanelPrenom = etiquette(PanelInfosEleve, "PanelPrenom", "");
    LabelNaissance = etiquette(PanelInfosEleve, "LabelNaissance", CleEcnAffAppreciationBulletin("EcnAffAppreciationBulletinNaissance"));
    PanelNaissance = etiquette(PanelInfosEleve, "PanelNaissance", "");
    LabelDateEntree = etiquette(PanelInfosEleve, "LabelDateEntree", CleEcnAffAppreciationBulletin("EcnAffAppreciationBulletinDateEntree"));
    PanelDateEntree = etiquette(PanelInfosEleve, "PanelDateEntree", "");
    LabelSexe = etiquette(PanelInfosEleve, "LabelSexe", CleEcnAffAppreciationBulletin("EcnAffAppreciationBulletinSexe"));
    BtnSexeM = vcl::Child<QRadioButton>(PanelInfosEleve, "BtnSexeM")
            .Caption(CleEcnAffAppreciationBulletin("EcnAffAppreciationBulletinSexeM"));
    BtnSexeF = vcl::Child<QRadioButton>(PanelInfosEleve, "BtnSexeF")
            .Caption(CleEcnAffAppreciationBulletin("EcnAffAppreciationBulletinSexeF"));
    CheckBoxRedoublant = vcl::Child<QCheckBox>(PanelInfosEleve, "CheckBoxRedoublant")
            .Caption(CleEcnAffAppreciationBulletin("EcnAffAppreciationBulletinRedoublant"));
    // These widgets show the identity and are not for entry: AfficherIdentiteEleve writes them
    // from the pupil's record.
    for (QWidget* w : std::initializer_list<QWidget*>{PanelNom, PanelPrenom, PanelNaissance, PanelDateEntree, BtnSexeM, BtnSexeF,
                                                      CheckBoxRedoublant})
        w->setEnabled(false);
    for (QLabel* l : {PanelNom, PanelPrenom, PanelNaissance, PanelDateEntree}) {
        l->setAutoFillBackground(true);
        l->setFrameShape(QFrame::Panel);
    }
    // Also the parent given to AfficherFicheEleve: the pupil's file is laid over this text and
    // stretched to the panel's size by the layout.
    PanelAppreciation = etiquette(p, "PanelAppreciation", CleEcnAffAppreciationBulletin("EcnAffAppreciationBulletinAucuneApp"));
    PanelAppreciation->setAlignment(Qt::AlignCenter);

    // The year's list: its columns never change.
    auto* l = ListeInfos;
    // The row number picks the text: heading, pupil, class, highest, lowest. The texts are worked
    // out at each paint, so a new pupil or class needs a repaint of the list and no new columns.
    const auto libelle = [](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
        const std::string textes[] = {CleEcnAffAppreciationBulletin("EcnAffAppreciationBulletinAnnee"), TexteNomEleveAbrege(), TexteClasseAppreciation(),
                                      CleEcnAffAppreciationBulletin("EcnAffAppreciationBulletinMHaute"), CleEcnAffAppreciationBulletin("EcnAffAppreciationBulletinMBasse")};
        CelluleEcnAffAppreciationBulletin(liste->Canvas(), r, row >= 0 && row < 5 ? textes[row] : "", row == 0 ? kEntete : kGrisClairEcnAffAppreciationBulletin, row == 0, row == 0 ? 10 : 9,
                vcl::DT_LEFT);
    };
    const auto moyenne = [](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
        const ResultatsAnneeEleve& a = ResultatsAnnee;
        // The leading 0 holds the place of the heading row, so that the row number indexes the
        // array directly. The mark lists use the same device.
        const TNote notes[] = {0, a.Eleve, a.Classe, a.Haute, a.Basse};
        if (row == 0) CelluleEcnAffAppreciationBulletin(liste->Canvas(), r, CleEcnAffAppreciationBulletin("EcnAffAppreciationBulletinMoyenne"), kEntete, true, 7);
        else if (row < 5) CelluleEcnAffAppreciationBulletin(liste->Canvas(), r, NoteEcnAffAppreciationBulletin(notes[row]), kJauneEcnAffAppreciationBulletin, row == 1, 9);
    };
    // Counts exist for the pupil's row and the class's row; the rows of the highest and lowest
    // averages get an empty cell.
    const auto nombre = [](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
        std::string t;
        if (row == 0) t = CleEcnAffAppreciationBulletin("EcnAffAppreciationBulletinNombre");
        if (row == 1) t = std::to_string(CompterNotesEleveAnnee());
        if (row == 2) t = std::to_string(CompterMoyennesClasseAnnee());
        CelluleEcnAffAppreciationBulletin(liste->Canvas(), r, t, row == 0 ? kEntete : kGrisClairEcnAffAppreciationBulletin, row == 0, row == 0 ? 7 : 9);
    };
    l->SetFixedRows(0);
    l->AjouterColonne("1", 110, nullptr, nullptr, libelle, nullptr, "");
    l->AjouterColonne("2", 50, nullptr, nullptr, moyenne, nullptr, "");
    l->AjouterColonne("3", 35, nullptr, nullptr, nombre, nullptr, "");
    l->DefinirNombreLignes(5, 0, 0);

    // Each combo box starts the chain at its own level. Code that fills a box must block its
    // signals and call the matching function itself, or the chain would run once per change of
    // row.
    QObject::connect(ComboClasse, &QComboBox::currentIndexChanged, this, [this] { ComboClasseChange(); });
    QObject::connect(ComboService, &QComboBox::currentIndexChanged, this, [this] { ComboServiceChange(); });
    QObject::connect(ComboEleve, &QComboBox::currentIndexChanged, this, [this] { ComboEleveChange(); });
    QObject::connect(BtnSuivant, &QToolButton::clicked, this, [this] { BtnSuivantClick(); });
    QObject::connect(BtnPrecedent, &QToolButton::clicked, this, [this] { BtnPrecedentClick(); });
    QObject::connect(BtnPhoto, &QToolButton::clicked, this, [this] { BtnPhotoClick(); });
    QObject::connect(BtnOutils, &QToolButton::clicked, this, [this] { BtnOutilsClick(); });
}

void TFicheAppreciationBulletin::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Once the panel has moved into a host its size no longer depends on the sheet, and
    // DisposerAppreciationBulletin sizes it instead.
    if (PanelAppreciationBulletin->parentWidget() == this) PanelAppreciationBulletin->setGeometry(rect());
}

void TFicheAppreciationBulletin::ComboClasseChange() { ChoisirClasseAppreciation(); }

void TFicheAppreciationBulletin::ComboServiceChange() {
    // The mode must be settled before the next call, which reads it both directly and through
    // ServiceCourantAppreciation.
    ModeTousServices = TousServicesPropose && ComboService->currentIndex() == 0;
    ChoisirServiceAppreciation();
}

void TFicheAppreciationBulletin::ComboEleveChange() { ChoisirEleveAppreciation(); }

void TFicheAppreciationBulletin::BtnSuivantClick() {
    // A click during an entry in place only ends it.
    if (TerminerSaisieEnCours(false)) return;
    const int n = ComboEleve->count();
    if (n == 0) return;
    const int i = ComboEleve->currentIndex();
    // Wraps round: with 5 pupils, row 4 goes back to row 0, and so does an empty selection. The
    // change of row fires ComboEleveChange, which does the refresh; with a single pupil the row
    // stays 0 and Qt sends no signal.
    ComboEleve->setCurrentIndex(i < 0 || i + 1 >= n ? 0 : i + 1);
}

void TFicheAppreciationBulletin::BtnPrecedentClick() {
    if (TerminerSaisieEnCours(false)) return;
    const int n = ComboEleve->count();
    if (n == 0) return;
    const int i = ComboEleve->currentIndex();
    // The first row, or no selection at all, leads to the last pupil: with 5 pupils, row 0 goes to
    // row 4.
    ComboEleve->setCurrentIndex(i <= 0 ? n - 1 : i - 1);
}

void TFicheAppreciationBulletin::BtnPhotoClick() {
    // The slot's flag is set before the call so that the button's new state counts for this
    // display. The pupil selected in the resource views comes before the one in ComboEleve.
    EmplacementsPhoto[0].Affichee = BtnPhoto->isChecked();
    const uint32_t selectionne = SelectionRessources[kVueRessourceEleves].Premier();
    AfficherPhotoEleve(selectionne ? selectionne : EleveCourantAppreciation(), 0);
}

void TFicheAppreciationBulletin::BtnOutilsClick() { OuvrirOptionsBilanAnnuel(); }

// Rebuilds the columns of the three lists, so it must run after the results are filed in Periodes,
// which give the number of columns. The cell functions read Periodes at paint time, but class,
// period and the main-service flag are copied into them here: a change of class or service needs a
// new build.
void TFicheAppreciationBulletin::ConstruireListesNotes() {
    const int maximum = NombreMaxDevoirs();
    for (int k = 1; k <= 3; ++k) {
        TVyxStringList* l = ListesNotes[size_t(k - 1)];
        // Hidden while its columns are removed and added again; the end of the method shows the
        // lists the class needs.
        l->hide();
        AppliquerPoliceNotes(l);
        l->SetScrollBars(TScrollStyle::ssNone);
        l->SetFixedRows(0);
        l->SupprimerColonnes();
        l->SetDefaultColWidth(50);
        const uint32_t classe = ClasseCouranteAppreciation;
        const uint32_t periode = PeriodeDeRang(classe, k);
        const bool principal = ServicePrincipal(ServiceCourantAppreciation());
        l->AjouterColonne(
            "1", 110, nullptr, nullptr,
            [this, k](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
                if (row == 0) {
                    // The heading follows the grading kind: trimester 1 to 3, semester 1 or 2, or
                    // a single title for continuous grading.
                    const uint8_t genre = LireGenreNotationClasse(ClasseCouranteAppreciation);
                    const char* cle = genre == 1 ? (k == 1   ? "EcnAffAppreciationBulletinTrimestre1"
                                                    : k == 2 ? "EcnAffAppreciationBulletinTrimestre2"
                                                             : "EcnAffAppreciationBulletinTrimestre3")
                                      : genre == 2 ? (k == 1 ? "EcnAffAppreciationBulletinSemestre1" : "EcnAffAppreciationBulletinSemestre2")
                                                   : "EcnAffAppreciationBulletinContinue";
                    std::string t = CleEcnAffAppreciationBulletin(cle);
                    // The period's coefficient is added in brackets when the periods do not all
                    // weigh the same. Continuous grading has one period, so a weight would say
                    // nothing there.
                    if (ResultatsAnnee.CoefficientsDifferents && genre != 3)
                        t += " (" + MoyenneEnTexte(TNote(ResultatsAnnee.CoefficientsPeriodes[size_t(k - 1)]), true) + ")";
                    CelluleEcnAffAppreciationBulletin(liste->Canvas(), r, t, kEntete, true, 9, vcl::DT_LEFT);
                    return;
                }
                const std::string textes[] = {"", TexteNomEleveAbrege(), TexteClasseAppreciation(), CleEcnAffAppreciationBulletin("EcnAffAppreciationBulletinMHaute"),
                                              CleEcnAffAppreciationBulletin("EcnAffAppreciationBulletinMBasse")};
                CelluleEcnAffAppreciationBulletin(liste->Canvas(), r, row < 5 ? textes[row] : "", kGrisClairEcnAffAppreciationBulletin, false, 9, vcl::DT_LEFT);
            },
            nullptr, "");
        l->AjouterColonne(
            "2", 50, nullptr, nullptr,
            [this, k](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
                const PeriodeAppreciation& p = Periodes[size_t(k - 1)];
                if (!p.AvecDonnees) return;
                if (row == 0) {
                    // The caption is written in the first list alone: the lists are stacked, so it
                    // heads the same column in the ones below.
                    CelluleEcnAffAppreciationBulletin(liste->Canvas(), r, k == 1 ? CleEcnAffAppreciationBulletin("EcnAffAppreciationBulletinMoyenne") : "", kEntete, true, 7);
                    return;
                }
                const TNote notes[] = {0, p.Moyennes.Eleve, p.Moyennes.Moyenne, p.Moyennes.Haute, p.Moyennes.Basse};
                if (row < 5) CelluleEcnAffAppreciationBulletin(liste->Canvas(), r, NoteEcnAffAppreciationBulletin(notes[row]), kJauneEcnAffAppreciationBulletin, row == 1, 9);
            },
            nullptr, "");
        l->AjouterColonne(
            "3", 35, nullptr, nullptr,
            [this, k](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
                if (!Periodes[size_t(k - 1)].AvecDonnees) return;
                std::string t;
                if (row == 0) t = k == 1 ? CleEcnAffAppreciationBulletin("EcnAffAppreciationBulletinNombre") : "";
                if (row == 1) t = std::to_string(CompterNotesEleve(k));
                if (row == 2) t = std::to_string(CompterMoyennesClasse(k));
                CelluleEcnAffAppreciationBulletin(liste->Canvas(), r, t, row == 0 ? kEntete : kGrisClairEcnAffAppreciationBulletin, false, row == 0 ? 7 : 9);
            },
            nullptr, "");
        // Each list receives the same number of assignment columns, even for a shorter period.
        // With a maximum of 6, a period of 4 assignments paints columns 5 and 6 empty, and the
        // column at the left edge stays the same in every list when they scroll.
        for (int j = 1; j <= maximum; ++j)
            l->AjouterColonne(
                std::to_string(3 + j), 50, nullptr, nullptr,
                [this, k, j, classe, periode, principal](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
                    // A period closed for this class is painted grey and an open one white. The
                    // test is made at each paint, so closing a period shows at the next repaint.
                    const vcl::TColor fond = TesterClotureNotesPeriodeClasse(periode, classe) ? kGrisClairEcnAffAppreciationBulletin : vcl::clWhite;
                    const PeriodeAppreciation& p = Periodes[size_t(k - 1)];
                    if (!p.AvecDonnees || size_t(j) > p.Devoirs.size()) {
                        CelluleEcnAffAppreciationBulletin(liste->Canvas(), r, "", fond, false, 9);
                        return;
                    }
                    const ResultatDevoirEleve& d = p.Devoirs[size_t(j - 1)];
                    if (row == 0) {
                        // The heading is split in two halves, the date above and the details
                        // below: a cell from 0 to 40 is cut at 20.
                        vcl::TRect haut = r, bas = r;
                        haut.Bottom = bas.Top = (r.Top + r.Bottom) / 2;
                        // The sub-subject is named just when the service shown is a main one. The
                        // scale follows after a slash unless it is twenty or not set, so an
                        // ordinary assignment of another service has an empty lower half.
                        std::string b = principal ? d.SousMatiere : std::string();
                        if (d.Bareme != kNoteVingt && d.Bareme != 0) b += "/" + std::to_string(NoteUnites(d.Bareme));
                        CelluleEcnAffAppreciationBulletin(liste->Canvas(), haut, DateCourte(d.Date), kGrisClairEcnAffAppreciationBulletin, false, TaillePoliceNotes());
                        CelluleEcnAffAppreciationBulletin(liste->Canvas(), bas, b, kGrisClairEcnAffAppreciationBulletin, false, TaillePoliceNotes());
                        return;
                    }
                    const TNote notes[] = {0, d.Eleve, d.Moyenne, d.Haute, d.Basse};
                    if (row < 5) CelluleEcnAffAppreciationBulletin(liste->Canvas(), r, NoteEcnAffAppreciationBulletin(notes[row]), fond, row == 1, 9);
                },
                nullptr, "");
        // With no assignment the list has three columns, and fixing two of them leaves one that is
        // not fixed. From two assignments on, the label, average and count columns all stay in
        // place while the marks scroll.
        l->SetFixedCols(maximum >= 2 ? 3 : 2);
        l->DefinirNombreLignes(5, 0, 0);
    }
    ListesNotes[0]->show();
    ListesNotes[1]->setVisible(NombrePeriodesAffichees > 1);
    ListesNotes[2]->setVisible(NombrePeriodesAffichees > 2);
    // Comes last because the need for a scroll bar depends on the number of columns, and the row
    // heights on the number of lists shown.
    PanelListeNotesPreResize();
}

// The record is copied while it is current and the widgets are filled from the copy, after the
// callback has ended. Without a pupil the texts are emptied, so the previous pupil's name and
// dates do not stay on screen.
void TFicheAppreciationBulletin::AfficherIdentiteEleve() {
    ListeInfos->Invalidate();
    Eleve e{};
    std::string prenom, nomPrenom;
    const bool trouve = SurEnregistrement(UniteEleves(), EleveCourantAppreciation(), [&] {
        e = EleveCourant();
        LirePrenomNormaliseEleveCourant(prenom);
        FormaterNomEleveCourant(3, nomPrenom);
    });
    if (!trouve) {
        for (QLabel* l : {PanelNom, PanelPrenom, PanelNaissance, PanelDateEntree}) l->clear();
        CheckBoxRedoublant->setChecked(false);
        return;
    }
    const bool etroit = FenetreEtroite() || FenetreBasse();
    // The low layout hides the separate first-name field, so this field must then carry name and
    // first name together or the first name would not be seen.
    PanelNom->setText(Q_EcnAffAppreciationBulletin(etroit ? nomPrenom : e.Nom.Texte()));
    PanelPrenom->setText(Q_EcnAffAppreciationBulletin(prenom));
    // A date of 0 means none and gives an empty field; the entry date below is treated the same
    // way.
    PanelNaissance->setText(e.DateNaissance > 0 ? Q_EcnAffAppreciationBulletin(DateEnTexteCourt(e.DateNaissance)) : QString());
    // the pupils table writes a girl as 1
    BtnSexeF->setChecked(e.Sexe == 1);
    BtnSexeM->setChecked(e.Sexe != 1);
    PanelDateEntree->setText(e.DateEntree > 0 ? Q_EcnAffAppreciationBulletin(DateEnTexteCourt(e.DateEntree)) : QString());
    CheckBoxRedoublant->setChecked(e.AnneeCourante.Redoublant != 0);
}

// The three leading columns take 110 + 50 + 35 = 195 pixels and 8 more are added, so a list at x =
// 0 gives 203. The layout also uses it as the width of the identity panel, so it must follow the
// widths given to AjouterColonne.
int LargeurColonnesFixesNotes() {
    TFicheAppreciationBulletin* f = FicheEcnAffAppreciationBulletin;
    return f ? f->ListesNotes[0]->x() + 110 + 50 + 35 + 8 : 0;
}

// Shares the height among the lists shown and decides whether they scroll. For example, 10
// assignments need 10 * 50 + 203 = 703 pixels: at a width of 600 the last list gets the bar. From
// a height of 376, 16 go to the bar and three lists get 120 each, the last one 136, with rows of
// 120 / 5 - 1 = 23.
void TFicheAppreciationBulletin::PanelListeNotesPreResize() {
    const int w = PanelListeNotes->width();
    int h = PanelListeNotes->height();
    const int n = std::max(1, NombrePeriodesAffichees);
    const bool defiler = w < NombreMaxDevoirs() * 50 + LargeurColonnesFixesNotes();
    constexpr int kBarre = 16;
    if (defiler) h -= kBarre;
    // Taken off all three first, since the bar may sit on another list than the last one of the
    // present class.
    for (int k = 1; k <= 3; ++k) ListesNotes[size_t(k - 1)]->SetScrollBars(TScrollStyle::ssNone);
    if (defiler) ListesNotes[size_t(n - 1)]->SetScrollBars(TScrollStyle::ssHorizontal);
    const int hauteur = h / n;
    for (int k = 1; k <= n; ++k) {
        TVyxStringList* l = ListesNotes[size_t(k - 1)];
        const bool barre = defiler && k == n;
        l->setGeometry(0, (k - 1) * hauteur, w, hauteur + (barre ? kBarre : 0));
        for (int r = 0; r < 5; ++r) l->EcrireHauteurLigne(r, hauteur / 5 - 1);
    }
}

void TFicheAppreciationBulletin::PanelTitrePreResize() {
    // On the report-card entry screen its button panel takes its share of the title's width.
    int boutons = 0;
    if (!ResultatsEcrans.EcranResultatsCourant() && FicheAffichageSaisieBulletin &&
        FicheAffichageSaisieBulletin->PanelBoutonsBulletin && FicheAffichageSaisieBulletin->PanelBoutonsBulletin->isVisible())
        boutons = FicheAffichageSaisieBulletin->PanelBoutonsBulletin->width();
    // The title is laid out in sixths: one for the class, two for the service, two for the pupil,
    // the rest for the buttons. At a width of 1200, a is 200, so the service runs from 205 to 600,
    // the pupil from 605 to 1000, and the arrows stand at 1005 and 1027.
    const int a = std::max(0, PanelAppreciationBulletin->width() - boutons) / 6;
    const int h = PanelTitre->height();
    // A label wider than its share would make the combo box's width negative; the lower bound of
    // 20 keeps the box on screen.
    auto placer = [h](QWidget* w, int x, int largeur) { w->setGeometry(x, (h - 22) / 2, std::max(20, largeur), 22); };
    const int lc = LabelClasse->sizeHint().width();
    placer(LabelClasse, 0, lc);
    placer(ComboClasse, lc, a - lc);
    const int ls = LabelService->sizeHint().width();
    placer(LabelService, a + 5, ls);
    placer(ComboService, a + 5 + ls, 3 * a - (a + 5 + ls));
    const int le = LabelEleve->sizeHint().width();
    placer(LabelEleve, 3 * a + 5, le);
    placer(ComboEleve, 3 * a + 5 + le, 5 * a - (3 * a + 5 + le));
    placer(BtnPrecedent, 5 * a + 5, 22);
    placer(BtnSuivant, 5 * a + 27, 22);
    placer(BtnOutils, PanelTitre->width() - 10 - 22, 22);
    // Reads the position of BtnOutils or BtnSuivant, so both must be placed before. Qt calls a
    // widget visible just when its parents are shown too, so the layout has to run again once the
    // panel is shown, as SurAfficher does.
    placer(BtnPhoto, BtnOutils->isVisible() ? BtnOutils->x() - 24 : BtnSuivant->x() + 22 + 10, 22);
}

void TFicheAppreciationBulletin::PanelAppreciationBulletinPreResize() {
    QWidget* p = PanelAppreciationBulletin;
    PanelTitre->setGeometry(0, 0, p->width(), kHauteurTitreEcnAffAppreciationBulletin);
    PanelTitrePreResize();
    const int H = p->height() - kHauteurTitreEcnAffAppreciationBulletin, W = p->width();
    // Shares the height below the title between the marks and the pupil's file. For 700 pixels,
    // the open file gives 400 and 300, the folded one 672 and 28. The division comes before the
    // product, so a few pixels may stay unused at the bottom.
    const int haut = FicheEleveDeployee ? (H / 7) * 4 : (H / 25) * 24;
    const int bas = FicheEleveDeployee ? (H / 7) * 3 : H / 25;
    // The annual results need the whole width and have no graph. With a single service the marks
    // take three fifths and the graph two: 600 and 400 pixels for a width of 1000.
    if (ModeTousServices) {
        PanelListeNotes->setGeometry(0, kHauteurTitreEcnAffAppreciationBulletin, W - 4, haut);
        PanelGraphe->hide();
    } else {
        PanelListeNotes->setGeometry(0, kHauteurTitreEcnAffAppreciationBulletin, (W / 5) * 3, haut);
        PanelGraphe->setGeometry((W / 5) * 3, kHauteurTitreEcnAffAppreciationBulletin, (W / 5) * 2, haut);
        PanelGraphe->show();
    }
    const int gauche = LargeurColonnesFixesNotes();
    PanelInfosEleve->setGeometry(0, kHauteurTitreEcnAffAppreciationBulletin + haut, gauche, bas);
    PanelAppreciation->setGeometry(gauche, kHauteurTitreEcnAffAppreciationBulletin + haut, std::max(0, W - 2 - gauche), bas);
    // The graph is a separate widget placed inside the panel, with no Qt layout to stretch it.
    // Just the direct children are resized, since their own contents are theirs to arrange.
    for (QWidget* enfant : PanelGraphe->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) enfant->setGeometry(PanelGraphe->rect());
    // Must follow the sizing of PanelListeNotes, the panel that ChoisirEleveAppreciation gives the
    // annual results as their parent.
    DisposerBilanAnnuel();
    for (QWidget* enfant : PanelAppreciation->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) enfant->setGeometry(PanelAppreciation->rect());
    PanelListeNotesPreResize();
    PanelInfosElevePreResize();
}

void TFicheAppreciationBulletin::PanelInfosElevePreResize() {
    const int gauche = PanelInfosEleve->width();
    // A low window: smaller rows, first name and name in one panel, the pairs side by side.
    const bool bas = FenetreBasse();
    const int ligne = bas ? 15 : 18;
    AppliquerPoliceNotes(ListeInfos);
    // Five rows of one pixel more than their height, plus 4: 19 * 5 + 4 = 99 pixels, or 16 * 5 + 4
    // = 84 in a low window.
    ListeInfos->setGeometry(0, 0, gauche, (ligne + 1) * 5 + 4);
    for (int r = 0; r < 5; ++r) ListeInfos->EcrireHauteurLigne(r, ligne);
    ListeInfos->setVisible(!ModeTousServices);
    // In the all-services mode the year's list is hidden and the identity fields move up to take
    // its place.
    int y = ListeInfos->isVisible() ? ListeInfos->height() + 2 : 2;
    const int w = gauche - 4, m = w / 2;
    LabelNom->setText(Q_EcnAffAppreciationBulletin(CleEcnAffAppreciationBulletin(bas ? "EcnAffAppreciationBulletinEleveSansPoint" : "TvlConstNom")));
    LabelPrenom->setText(Q_EcnAffAppreciationBulletin(CleEcnAffAppreciationBulletin("EcnAffAppreciationBulletinPrenom")));
    LabelPrenom->setVisible(!bas);
    PanelPrenom->setVisible(!bas);
    if (bas) {
        // Label and value side by side, one line each.
        auto paire = [](QLabel* libelle, QWidget* valeur, int x, int y, int largeur) {
            // The label takes the width of its text, but at most two thirds of the pair, so that
            // the value keeps some room. For a pair of 150 and a text of 60, the label gets 62 and
            // the value 150 - 62 - 2 = 86.
            const int l = std::min(largeur * 2 / 3, libelle->sizeHint().width() + 2);
            libelle->setGeometry(x, y, l, 17);
            valeur->setGeometry(x + l, y, std::max(0, largeur - l - 2), 17);
        };
        paire(LabelNom, PanelNom, 2, y, w);
        y += 19;
        paire(LabelNaissance, PanelNaissance, 2, y, m);
        LabelSexe->setGeometry(2 + m, y, m / 3, 17);
        BtnSexeM->setGeometry(2 + m + m / 3, y, m / 3, 17);
        BtnSexeF->setGeometry(2 + m + 2 * (m / 3), y, m / 3, 17);
        y += 19;
        paire(LabelDateEntree, PanelDateEntree, 2, y, m);
        CheckBoxRedoublant->setGeometry(2 + m, y, m, 17);
        return;
    }
    // Normal height: each block puts a label of 16 pixels above a field of 20 and moves on by 38,
    // which leaves 2 pixels between blocks.
    LabelNom->setGeometry(2, y, w, 16);
    PanelNom->setGeometry(2, y + 16, w, 20);
    y += 38;
    LabelPrenom->setGeometry(2, y, w, 16);
    PanelPrenom->setGeometry(2, y + 16, w, 20);
    y += 38;
    LabelNaissance->setGeometry(2, y, m, 16);
    PanelNaissance->setGeometry(2, y + 16, m - 2, 20);
    LabelSexe->setGeometry(2 + m, y, m, 16);
    BtnSexeM->setGeometry(2 + m, y + 16, m / 2, 20);
    BtnSexeF->setGeometry(2 + m + m / 2, y + 16, m / 2, 20);
    y += 38;
    LabelDateEntree->setGeometry(2, y, m, 16);
    PanelDateEntree->setGeometry(2, y + 16, m - 2, 20);
    CheckBoxRedoublant->setGeometry(2 + m, y + 16, m, 20);
}

// First link of the chain. It turns the row of ComboClasse into a class, rebuilds the services for
// it, picks one and goes on to the pupils. Without a valid row the class becomes 0 and the service
// list is freed, but the rest of the chain still runs so that the screen empties.
void ChoisirClasseAppreciation() {
    TFicheAppreciationBulletin* f = FicheEcnAffAppreciationBulletin;
    if (!f) return;
    // These positions refer to the service list that is about to be rebuilt or freed, so they are
    // dropped before anything can read them.
    PositionsServices.clear();
    ClasseCouranteAppreciation = 0;
    const int i = f->ComboClasse->currentIndex();
    if (i >= 0 && size_t(i) < ClassesOffertes.size()) {
        ClasseCouranteAppreciation = ClassesOffertes[size_t(i)];
        // The other screens follow the class chosen here.
        SelectionRessources[kVueRessourceClasses].Remplacer(ClasseCouranteAppreciation);
        if (TFicheListeRessources* classes = FicheListeClasses()) classes->Selectionner({ClasseCouranteAppreciation});
        ChoisirGenrePeriodes(LireGenreNotationClasse(ClasseCouranteAppreciation));
        // Builds the lines for this class alone; the loop that follows keeps the positions of the
        // lines marked Gardee, and those are the ones offered.
        ConstruireListeServices(kListeParClasses, {ClasseCouranteAppreciation}, false, ClasseCouranteAppreciation);
        const std::vector<LigneService>& lignes = ListeServices().Lignes;
        for (size_t r = 0; r < lignes.size(); ++r)
            if (lignes[r].Gardee) PositionsServices.push_back(int32_t(r));
    } else {
        LibererListeServices();
    }
    RemplirServicesAppreciation();
    // The first row by default, or -1 when the box is empty. The remembered service then takes
    // over if the class has it: found at position 2 with the row for every service present, it is
    // row 3 of the box.
    int choix = PositionsServices.empty() && !TousServicesPropose ? -1 : 0;
    if (ServiceSelection != 0)
        for (size_t r = 0; r < PositionsServices.size(); ++r)
            if (ListeServices().Lignes[size_t(PositionsServices[r])].Service == ServiceSelection) {
                choix = int(r) + DecalageServices();
                break;
            }
    f->ComboService->blockSignals(true);
    // The row may keep its number while the service behind it changes, in which case Qt would send
    // no signal. So the signals are blocked, the mode is worked out here and the next step is
    // called directly, exactly once.
    f->ComboService->setCurrentIndex(choix);
    f->ComboService->blockSignals(false);
    ModeTousServices = TousServicesPropose && choix == 0;
    ChoisirServiceAppreciation();
}

// Second link of the chain: gathers the pupils of the class, or of the single service, and picks
// the one to show. With neither, the pupil list ends up empty and the buttons are disabled.
void ChoisirServiceAppreciation() {
    TFicheAppreciationBulletin* f = FicheEcnAffAppreciationBulletin;
    if (!f) return;
    // Forgotten first and set again just for a single service, so in the all-services mode it
    // stays 0 until SelectionnerServiceAppreciation gives one.
    ServiceSelection = 0;
    ElevesTries eleves;
    const uint32_t service = ServiceCourantAppreciation();
    if (ModeTousServices) {
        SurEnregistrement(UniteClasses(), ClasseCouranteAppreciation, [&] {
            // The walk needs the class as the current record, hence the enclosing
            // SurEnregistrement; the same holds for the service in the other branch.
            ClasseParcourirEleves(ElevesTries::Ajouter, &eleves, false, PremierJourAnneeEcnAffAppreciationBulletin(), PremierJourAnneeEcnAffAppreciationBulletin() + 364);
        });
        f->BtnOutils->show();
    } else if (service != 0) {
        ServiceSelection = service;
        SurEnregistrement(UniteServices(), service,
                          [&] { ServiceParcourirEleves(ElevesTries::Ajouter, &eleves, PremierJourAnneeEcnAffAppreciationBulletin(), DernierJourAnnee()); });
        f->BtnOutils->hide();
    }
    // The pupil selected in the resource views when he is offered, else the one shown before.
    const uint32_t selectionne = SelectionRessources[kVueRessourceEleves].Premier();
    // Must be read before the next line: it maps the old row of ComboEleve through the old
    // ElevesAffiches.
    const uint32_t avant = EleveCourantAppreciation();
    ElevesAffiches = eleves.Trier();
    f->ComboEleve->blockSignals(true);
    f->ComboEleve->clear();
    // Three choices in rising priority: the first row, then the pupil shown before, then the one
    // selected in the resource views, whose loop runs last and so overrides. If the former pupil
    // is at row 4 and the selected one at row 7, row 7 wins.
    int choix = ElevesAffiches.empty() ? -1 : 0;
    for (size_t i = 0; i < ElevesAffiches.size(); ++i) {
        std::string nom;
        SurEnregistrement(UniteEleves(), ElevesAffiches[i], [&] { LireNomPrenomEleveCourant(nom); });
        f->ComboEleve->addItem(Q_EcnAffAppreciationBulletin(nom));
        if (ElevesAffiches[i] == avant) choix = int(i);
    }
    for (size_t i = 0; selectionne && i < ElevesAffiches.size(); ++i)
        if (ElevesAffiches[i] == selectionne) choix = int(i);
    f->ComboEleve->setCurrentIndex(choix);
    f->ComboEleve->blockSignals(false);
    const bool avecEleves = !ElevesAffiches.empty();
    f->BtnSuivant->setEnabled(avecEleves);
    f->BtnPrecedent->setEnabled(avecEleves);
    f->BtnPhoto->setEnabled(avecEleves);
    // Called directly because the signals were blocked, and also when the list is empty, so that
    // the former pupil's marks leave the screen.
    ChoisirEleveAppreciation();
}

// Last link of the chain: makes the pupil current for the other screens, refreshes the figures,
// then shows either the annual results or the marks with their graph.
void ChoisirEleveAppreciation() {
    TFicheAppreciationBulletin* f = FicheEcnAffAppreciationBulletin;
    if (!f) return;
    const uint32_t eleve = EleveCourantAppreciation();
    if (eleve) {
        // The table is left on this pupil on purpose, whereas ActualiserAppreciationBulletin moves
        // it under a saved position.
        StockageAllerAuRecord(UniteEleves().Table(), eleve);
        SelectionRessources[kVueRessourceEleves].Remplacer(eleve);
    }
    ActualiserAppreciationBulletin();
    if (ModeTousServices) {
        // The annual results take over the panel of the mark lists, so the lists are hidden and
        // the panel is widened before it is handed to AfficherBilanAnnuel.
        for (TVyxStringList* l : f->ListesNotes) l->hide();
        f->PanelAppreciationBulletinPreResize();
        AfficherBilanAnnuel(f->PanelListeNotes);
        ActualiserBilanAnnuel(ClasseCouranteAppreciation, eleve);
        MasquerGrapheEleve();
    } else {
        // The graph needs both a pupil and a service; with one of them missing it is hidden, so it
        // does not keep showing the previous curve.
        if (eleve && ServiceCourantAppreciation()) AfficherGrapheEleve(f->PanelGraphe, eleve, ServiceCourantAppreciation(), false);
        else MasquerGrapheEleve();
        FermerBilanAnnuel();
    }
    f->PanelAppreciationBulletinPreResize();
}

// Recomputes everything shown for the current pupil and service without touching the choices, so
// it can also serve as the view's refresh command. Nothing happens while the screen is not shown.
// Without a class it falls back on kind 3, hence one period.
void ActualiserAppreciationBulletin() {
    TFicheAppreciationBulletin* f = FicheAppreciationBulletin();
    if (!f) return;
    const uint8_t genre = ClasseCouranteAppreciation ? LireGenreNotationClasse(ClasseCouranteAppreciation) : 3;
    NombrePeriodesAffichees = genre == 1 ? 3 : genre == 2 ? 2 : 1;
    const uint32_t eleve = EleveCourantAppreciation(), service = ServiceCourantAppreciation();
    // The former results are erased before any test, so a pupil or service without results gives
    // an empty screen and not the previous figures.
    for (PeriodeAppreciation& p : f->Periodes) p = PeriodeAppreciation{};
    LibererTableResultatsDevoirs();
    ResultatsAnnee = ResultatsAnneeEleve{};
    if (eleve && service) {
        // The results are built with this pupil and this service as current records, so both
        // tables are moved here, under guards that hold their former positions.
        TPositionSauvee pe(UniteEleves().Table()), ps(UniteServices().Table());
        StockageAllerAuRecord(UniteEleves().Table(), eleve);
        StockageAllerAuRecord(UniteServices().Table(), service);
        ConstruireResultatsDevoirsEleve(ClasseCouranteAppreciation, service);
        for (const ResultatDevoirEleve& r : ResultatsDevoirsEleve()) {
            if (r.Periode < 1 || r.Periode > 3) continue;
            PeriodeAppreciation& p = f->Periodes[r.Periode - 1];
            p.AvecDonnees = true;
            // A result with a date is an assignment and becomes a column; one without a date holds
            // the averages of its period. Three dated rows and one undated row for period 2 thus
            // give Periodes[1] three columns and its average column. The columns keep the order of
            // the results.
            if (r.Date > 0) p.Devoirs.push_back(r);
            else p.Moyennes = r;
        }
    }
    if (!ModeTousServices) {
        f->ConstruireListesNotes();
        // Receives the shared results table by address, or null when pupil or service is missing.
        // LibererTableResultatsDevoirs empties that table at the next refresh, after which this
        // call hands it over again.
        ActualiserGrapheEleve(eleve, service, eleve && service ? &ResultatsDevoirsEleve() : nullptr);
    }
    f->AfficherIdentiteEleve();
    HoteFiche.ModeTousServices = ModeTousServices;
    // Written before the pupil's file is refreshed, as in SelectionnerServiceAppreciation. In the
    // all-services mode there is no service in ComboService, so the one picked elsewhere is
    // passed, or 0.
    HoteFiche.Service = ModeTousServices ? ServiceSelection : service;
    HoteFiche.ResultatsOuverts = ResultatsEcrans.EcranResultatsCourant();
    ActualiserFicheEleve(eleve, ClasseCouranteAppreciation);
    AfficherPhotoEleve(eleve, 0);
    f->PanelTitrePreResize();
}

namespace {

// Works on the class the walk has made current; classes without a name and historical ones are
// left out.
bool AjouterClasseNommee(void* p) {
    if (ClasseCourante().Nom.Longueur > 0 && !ClasseEstHistorique())
        static_cast<std::vector<std::pair<std::string, uint32_t>>*>(p)->emplace_back(ClasseCourante().Nom.Texte(),
                                                                                    NumeroCourant(UniteClasses()));
    return false;
}

} // namespace

// The classes come from one of three places: the extracted and active classes for a teacher who
// heads none, the classes view when it exists, or else every named class that the lists' filter
// retains.
std::vector<uint32_t> ConstruireClassesAppreciation() {
    std::vector<std::pair<std::string, uint32_t>> classes;
    // A teacher who heads no class chooses among all the extracted classes; otherwise the classes
    // view's list, in its order.
    const bool toutes = ModeEnseignant() && !ProfesseurEstProfPrincipal(ProfesseurConnecte);
    if (toutes) {
        ClassesParcourir(
            [](void* p) {
                const Classe& c = ClasseCourante();
                return c.Extraite && c.Active && AjouterClasseNommee(p);
            },
            &classes);
    } else if (TFicheListeRessources* liste = FicheListeClasses()) {
        // Returned as it stands, so that the combo box has the same order as the view; the sort
        // below is for the two other cases.
        return liste->Lignes;
    } else {
        ClassesParcourir(AjouterClasseNommee, &classes);
        const auto& retenir = CahierTextesEcrans.RetenirDansListes;
        // The filter is applied after the walk, on the numbers gathered.
        std::erase_if(classes, [&retenir](const auto& c) { return !retenir(GenreListe::Classes, c.second); });
    }
    // Sorted without regard to case, in the 1252 code page; classes whose names compare equal keep
    // the order of the walk.
    std::stable_sort(classes.begin(), classes.end(),
                     [](const auto& a, const auto& b) { return win::CompareIgnoreCase1252(a.first, b.first) < 0; });
    std::vector<uint32_t> numeros;
    for (const auto& c : classes) numeros.push_back(c.second);
    return numeros;
}

void RemplirClassesAppreciation() {
    TFicheAppreciationBulletin* f = FicheEcnAffAppreciationBulletin;
    if (!f) return;
    // Replaced together with the rows of ComboClasse, which must match it one for one. The caller
    // then runs ChoisirClasseAppreciation, since the signals are blocked here.
    ClassesOffertes = ConstruireClassesAppreciation();
    // The class selected in the resource views first, else the one chosen last, else the first.
    const uint32_t selectionnee = SelectionRessources[kVueRessourceClasses].Premier();
    f->ComboClasse->blockSignals(true);
    f->ComboClasse->clear();
    int choix = ClassesOffertes.empty() ? -1 : 0, precedente = -1;
    for (size_t i = 0; i < ClassesOffertes.size(); ++i) {
        std::string nom;
        if (const auto lu = LireEnregistrement<Classe>(ClassesOffertes[i])) nom = lu->Nom.Texte();
        f->ComboClasse->addItem(Q_EcnAffAppreciationBulletin(nom));
        if (ClassesOffertes[i] == ClasseCouranteAppreciation) precedente = int(i);
        if (selectionnee && ClassesOffertes[i] == selectionnee) choix = int(i);
    }
    // Row 0 may be a mere default, so the class found there is compared with the selected one
    // before giving way to the former class. With the selected class absent and the former one at
    // row 3, row 3 is chosen. The test for an empty list comes before the indexing, where choix
    // would be -1.
    if ((!selectionnee || ClassesOffertes.empty() || ClassesOffertes[size_t(choix)] != selectionnee) && precedente >= 0)
        choix = precedente;
    f->ComboClasse->setCurrentIndex(choix);
    f->ComboClasse->blockSignals(false);
}

namespace {

// The sheet fills the host, the pupil's file inside it and the classes view beside it, its title
// hidden while the sheet is shown.
TEcranAncre<TFicheAppreciationBulletin> ecranAppreciationBulletin = [] {
    using F = TFicheAppreciationBulletin;
    TEcranAncre<F> e(&FicheEcnAffAppreciationBulletin, &AppreciationBulletinAffichee);
    e.HoteFacultatif = true;
    e.SurCreer = [](F& f, QWidget* hote, int32_t) {
        VueBulletinCourante = kVueBulletinAppreciationsEleve;
        // Kept hidden until SurAfficher has filled and laid it out, so the empty panel does not
        // flash in the host.
        f.PanelAppreciationBulletin->hide();
        if (hote) {
            f.PanelAppreciationBulletin->setParent(hote);
            f.PanelAppreciationBulletin->setGeometry(hote->rect());
        }
    };
    e.SurAfficher = [](F& f, QWidget* hote, int32_t) {
        // Cleared so that the pupil's file does not start with the mode or service left by another
        // display; the refresh fills it in.
        HoteFiche = {};
        AfficherFicheEleve(f.PanelAppreciation);
        InscrireBoutonPhoto(f.BtnPhoto);
        // The classes view beside the screen, its title hidden.
        QWidget* parent = hote ? hote->parentWidget() : nullptr;
        SelectionnerVueRessource(kVueRessourceClasses, parent, 1);
        if (TFicheListeRessources* classes = FicheListeClasses()) classes->PanelTitre->hide();
        PatienterPendantProcedure(CleEcnAffAppreciationBulletin("EcnAffAppreciationBulletinCalculEnCours"), [] {
            TFicheAppreciationBulletin* g = FicheAppreciationBulletin();
            if (!g) return;
            // The classes must be in their combo box before ChoisirClasseAppreciation reads its
            // row, and the photo window is created before it because the chain ends by showing the
            // pupil's photo.
            RemplirClassesAppreciation();
            CreerFenetrePhoto();
            ChoisirClasseAppreciation();
        });
        // The sheet may have been withdrawn or replaced during the wait, so it is checked again
        // before it is touched.
        if (FicheAppreciationBulletin() != &f) return;
        f.PanelAppreciationBulletin->show();
        f.PanelAppreciationBulletin->raise();
        // Comes after show() because the layout tests the visibility of several widgets, which is
        // false while the panel is hidden.
        f.PanelAppreciationBulletinPreResize();
    };
    e.SurRetirer = [](F& f) {
        f.PanelAppreciationBulletin->hide();
        ElevesAffiches.clear();
        // Emptied along with the service list it points into, which is freed just below.
        PositionsServices.clear();
        LibererTableResultatsDevoirs();
        LibererListeServices();
        LibererFenetrePhoto();
        DesinscrireBoutonPhoto(f.BtnPhoto);
        MasquerFicheEleve();
        MasquerGrapheEleve();
        FermerBilanAnnuel();
        // Back under the sheet: a Qt parent destroys its children, so a panel left in the host
        // would disappear with it.
        f.PanelAppreciationBulletin->setParent(&f);
        if (TFicheListeRessources* classes = FicheListeClasses()) classes->PanelTitre->show();
        DeselectionnerVueRessource();
    };
    e.SurRendre = [](F&) {
        HoteFiche = {};
        VueBulletinCourante = kVueBulletinAucune;
    };
    return e;
}();

} // namespace

void AfficherAppreciationBulletin(QWidget* hote) { ecranAppreciationBulletin.Afficher(hote); }
void MasquerAppreciationBulletin() { ecranAppreciationBulletin.Retirer(); }

// The split between marks and pupil's file is worked out from FicheEleveDeployee in this layout,
// so folding or unfolding the file takes effect on screen through this call.
void DisposerHoteFicheEleve() {
    if (TFicheAppreciationBulletin* f = FicheAppreciationBulletin()) f->PanelAppreciationBulletinPreResize();
}

void DisposerAppreciationBulletin() {
    TFicheAppreciationBulletin* f = FicheAppreciationBulletin();
    if (!f) return;
    // Follows the host's new size first, since the layout that comes next divides the panel's own
    // width and height.
    if (QWidget* hote = f->PanelAppreciationBulletin->parentWidget(); hote && hote != f)
        f->PanelAppreciationBulletin->setGeometry(hote->rect());
    f->PanelAppreciationBulletinPreResize();
    RedimensionnerListeServicesSelection();
    DisposerListeClasses();
    DisposerFicheEleve();
}

void InitialiserEcranAppreciationBulletin() {
    // The spell-check command walks the sheet's appraisals, or the annual ones in the all-services
    // mode, while the screen is shown.
    RegistreCoquille().AjouterRepondeur("BtnCorrecteur", {"FicheAppreciationBulletin", [] { return AppreciationBulletinAffichee; },
                                                          [](int32_t) {
                                                              if (ModeTousServices) LancerLeCorrecteurBilan();
                                                              else LancerLeCorrecteurFiche();
                                                          }});
    // Links the screen to its view number: showing, withdrawing, refreshing and resizing all go
    // through these four entries, and the host widget comes with the first.
    TVueCoquille vue;
    vue.Activer = [](QWidget* hote, int32_t) { AfficherAppreciationBulletin(hote); };
    vue.Desactiver = MasquerAppreciationBulletin;
    vue.Actualiser = [](int32_t) { ActualiserAppreciationBulletin(); };
    vue.Redimensionner = DisposerAppreciationBulletin;
    InscrireVueBulletin(kVueBulletinAppreciationsEleve, std::move(vue));
}

void FinaliserEcranAppreciationBulletin() {
    // The screen is closed before the state is reset, because withdrawing it still uses the sheet.
    // The choices go back to zero so that the next opening does not look for a class or service
    // from before.
    ecranAppreciationBulletin.Finaliser();
    ModeTousServices = false;
    ServiceSelection = 0;
    ClasseCouranteAppreciation = 0;
}

} // namespace tvl
