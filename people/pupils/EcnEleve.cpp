/*
 * Runs the main pupil list: it fills a sort table with the pupils to show, draws and edits their
 * cells through one set of closures per column, and publishes the highlighted rows as the shared
 * pupil selection. A displayed row leads to a sort record, whose Eleve field makes one pupil
 * record current; readers, mutators and drawing closures then work on that current record. Edits
 * go through mutators, and when an edit ends RemplirListeEleves saves the selection, rebuilds and
 * sorts the table, then restores the selection. InscrireListeEleves registers the callbacks that
 * create the form, so it comes first. Columns are declared again at each activation, because they
 * depend on the current tab, the user's mode and the rights.
 */
#include "people/pupils/EcnEleve.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QItemSelectionModel>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <cctype>
#include <cmath>
#include <cstring>
#include <vector>

#include "basefile/OuvertureBase.h"
#include "controls/CommunicationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/PanelElevesEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclBtns.h"
#include "controls/VclDessin.h"
#include "people/MenuFamilles.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/Codage.h"
#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/AffichageEleve.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "people/pupils/ColonnesEleve.h"
#include "people/pupils/EcnChangementGroupe.h"
#include "people/pupils/picklists/ListesChoixIdentite.h"
#include "controls/InfoFantomeListe.h"
#include "platform/vcl/Builder.h"
#include "tables/notes/ComptesEntreDates.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlFamilles.h"
#include "platform/windows/CodePages.h"
#include "recordstore/CrochetsReseau.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CommunicationPourEcrans.h"
#include "controls/ResultatsPourEcrans.h"
#include "controls/VieScolairePourEcrans.h"
#include "controls/DialoguesPourEcrans.h"
#include "controls/PersonnesPourEcrans.h"
#include "people/DialoguesPourPersonnes.h"
#include "tables/PersonnesPourDonnees.h"

namespace tvl {

namespace listeeleves {
// One record per displayed pupil. The table is created by CreerTableTriEleves and freed, with the
// pointer set back to null, when the view is deactivated or finalised. Null therefore means that
// the list has no rows to read, and the functions that use it test for that before they navigate.
TTableStockage* TableTriEleves = nullptr;
}
using listeeleves::TableTriEleves;

// Names of the first and second sort columns. They outlive the form's columns, which are destroyed
// and declared again at each activation, so the user's sort is found again afterwards.
// CalculerClesTriEleves puts this default pair back when a chosen column has no sort rule.
std::array<std::string, 2> ColonnesTriEleves = {"ColEleveNom", "ColElevePrenom"};
// Serves two purposes: the buffer of what is typed on the creation row, and a copy of the first
// selected pupil, refreshed by ReconstruireSelectionEleves. With an empty selection it is put back
// to its initial state. The drawing closures of the creation row read it at each repaint.
Eleve EnregistrementSaisieEleve{};

bool EstAdministrateurEnModification() { return AdministrationEcrans.EstAdministrateurEnModification(); }
bool AutoriseModifFicheEleve() { return AdministrationEcrans.AutoriseModifFicheEleve(); }
bool AutoriseModifPhotoEleve() { return AdministrationEcrans.AutoriseModifPhotoEleve(); }

namespace {

// The cast to unsigned char is required: std::toupper is defined for unsigned char values and EOF,
// while an accented letter held in one byte is a negative char on platforms where char is signed.
std::string EnMajusculesEcnEleve(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

using vcl::TRect;
// DT_VCENTER takes effect only together with DT_SINGLELINE, so the two go together. DT_NOPREFIX
// keeps an ampersand in a name from being read as an underline mark.
constexpr uint32_t kFormatEcnEleve = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr uint32_t kCentre = vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr uint32_t kGris = 0xE1E1E1;

// A QPointer becomes null by itself when Qt destroys the form. F() and L_EcnEleve() can therefore
// return null before initialisation and after finalisation, and entry points called from elsewhere
// test them first.
QPointer<TFicheListeEleves> gFicheEcnEleve;
// Raised while the in-place editor covers the last name or first name cell. The drawing code then
// leaves that cell of the selected pupil blank, so that the old text does not show around the
// editor.
bool gSaisieNomOuverte = false, gSaisiePrenomOuverte = false;

TFicheListeEleves* F() { return gFicheEcnEleve.data(); }
TVyxSortedStringList* L_EcnEleve() { return gFicheEcnEleve ? gFicheEcnEleve->ListeEleves : nullptr; }
TTableStockage* TE_EcnEleve() { return UniteEleves().Table(); }
// The reference points at the record buffer of the table, so its content changes as soon as the
// table moves to another record. Copy a field before navigating if the old value is still needed.
LigneTriEleve& LigneEcnEleve(TTableStockage* t) { return EnregistrementCourant<LigneTriEleve>(t); }
TSelectionRessource& SelectionEcnEleve() { return SelectionRessources[kVueRessourceEleves]; }

std::string TexteEcnEleve(const char* cle) { return TraduireCle(cle); }
void MessageEcnEleve(const std::string& texte) { AfficherMessage(true, texte, "", 0, mbOK); }
void Bip() { QApplication::beep(); }
// Decides both which columns are declared and whether a second sort key is computed. The two uses
// must agree: a list with two sort levels needs the three-part key that CalculerClesTriEleves
// builds under the same condition.
bool OngletDonneesOuCourriers() { return OngletCourant == 1 || OngletCourant == 8; }
// Un écran ancré qui suit les élèves par le numéro de leur ligne : relevé, bulletin, suivi
// pluriannuel, fiche brevet, orientation, récapitulatifs des sanctions et des absences.
bool EcranSuitLignesEleves() {
    const TEcransAncres& a = EcransAncres;
    return a.Releve || a.Bulletin || a.SuiviPluriannuel || a.FicheBrevet || a.Orientation || a.RecapSanctionsEleve ||
           a.RecapAbsencesEleve;
}
bool Courriers() { return CommunicationEcrans.OngletCourriersActif(); }

// La ligne affichée (à partir de 1) rend son élève courant.
bool AllerALigneEcnEleve(int position) {
    // Callers pass row - FixedRows + 1. With two fixed rows, grid row 2 gives position 1, the
    // first pupil, while the creation row, row 1, gives 0 and is refused here. The test also has
    // to come before the cast: a position of -1 would become 4294967295 as a uint32_t.
    if (!TableTriEleves || position <= 0) return false;
    if (!StockageAllerALaPosition(TableTriEleves, kIndexTriElevesLignes, uint32_t(position))) return false;
    // Second hop: the sort record gives the pupil's record number. Both tables have moved on
    // return, so callers that must not disturb the current pupil hold a TPositionSauvee on the
    // pupil table.
    return StockageAllerAuRecord(TE_EcnEleve(), LigneEcnEleve(TableTriEleves).Eleve);
}

// La position affichée de l'élève, 0 quand il n'a pas de ligne.
uint32_t PositionDeLEleve(uint32_t eleve) {
    if (!TableTriEleves || StockageNombreRecords(TableTriEleves) == 0) return 0;
    // The search moves the sort table, so its position is saved for the length of the function.
    // The same guard also covers the early return.
    TPositionSauvee garde(TableTriEleves);
    // The key is written into the record buffer and the index is searched with it. The result is
    // compared with the requested pupil because a search may stop on a neighbouring key; a
    // different pupil counts as not found and gives 0.
    LigneEcnEleve(TableTriEleves).Eleve = eleve;
    if (StockageChercherCle(TableTriEleves, kIndexTriElevesEleve) == 0 || LigneEcnEleve(TableTriEleves).Eleve != eleve) return 0;
    // The record was found through the pupil index, but the position is read in the display index,
    // which gives the row number the list uses, counted from 1.
    return StockagePositionCourante(TableTriEleves, kIndexTriElevesLignes);
}

// Changing the sign of the normal comparison gives the descending order on the same key bytes,
// without storing a second set of keys.
int32_t ComparerCleInverse(const void* a, const void* b, uint32_t taille) { return -ComparerChaineCourte(a, b, taille); }

// ---- Dessin des cellules --------------------------------------------------------------------

struct Titres {
    const char* Nom;
    const char* Court;
    const char* Long;
};
// Each row holds a column name, then the translation keys of its short and long titles. The name
// is compared character by character with the one given to Declarer, so a spelling such as
// ColELeveTelPort must stay identical in both places. A column found neither here nor in the
// catalogue labels gets an empty title.
constexpr Titres kTitresEcnEleve[] = {
    {"ColEleveNom", "TvlConstNom", "TvlConstNom"},
    {"ColElevePrenom", "TvlColonPrenCourt", "TvlColonPrenomCourt"},
    {"ColElevePrenom2", "TvlColonPren2Court", "TvlColonPrenom2Court"},
    {"ColElevePrenom3", "TvlColonPren3Court", "TvlColonPrenom3Court"},
    {"ColEleveNaissance", "TvlColonNaissanceCourt", "TvlColonNaissanceLong"},
    {"ColEleveSexe", "TvlColonSexeCourt", "TvlColonSexeLong"},
    {"ColEleveAdresse1", "TvlColonAdr1Court", "TvlColonAdresse1Long"},
    {"ColEleveAdresse2", "TvlColonAdr2Court", "TvlColonAdresse2Long"},
    {"ColEleveAdresse3", "TvlColonAdr3Court", "TvlColonAdresse3Long"},
    {"ColEleveAdresse4", "TvlColonAdr4Court", "TvlColonAdresse4Long"},
    {"ColEleveCodePostal", "TvlColonCP", "TvlColonCP"},
    {"ColEleveVille", "TvlColonVille", "TvlColonVille"},
    {"ColElevePays", "TvlColonPays", "TvlColonPays"},
    {"ColEleveEmail", "TvlColonAdresseEMailCourt", "TvlColonAdresseEMailLong"},
    {"ColELeveTelPort", "TvlColonPortableCourt", "TvlColonPortableLong"},
    {"ColEleveSmsAutorise", "TvlColonSMS", "TvlColonSMS"},
    {"ColEleveEmailAutorise", "TvlColonDestEmailCourt", "TvlColonDestEmailLong"},
    {"ColEleveClasse", "TvlColonClasseCourt", "TvlConstClasse"},
    {"ColEleveLogin", "TvlColonEleveLogin", "TvlColonEleveLogin"},
    {"ColEleveMotDePasse", "TvlColonEleveMotDePasse", "TvlColonEleveMotDePasse"},
    {"ColEleveLoginENT", "TvlColonENT", "TvlColonIdentifiantENT"},
    {"ColEleveLieu", "TvlColonLieuCourt", "TvlColonLieuLong"},
    {"ColEleveNation", "TvlColonNationaliteCourt", "TvlColonNationaliteLong"},
    {"ColEleveMajeur", "TvlColonMajeurCourt", "TvlColonMajeurLong"},
    {"ColEleveNoNation", "TvlColonNoNationCourt", "TvlColonNoNationLong"},
    {"ColEleveDateEntree", "TvlColonDateEntreeCourt", "TvlColonDateEntreeLong"},
    {"ColEleveDateSortie", "TvlColonDateSortieCourt", "TvlColonDateSortieLong"},
    {"ColEleveRedoubl", "TvlColonRedoublantCourt", "TvlColonRedoublantLong"},
    {"ColEleveQualite", "TvlColonQualiteCourt", "TvlColonQualiteLong"},
    {"ColEleveCertifSecurite", "TvlColonCertifSecuriteCourt", "TvlColonCertifSecuriteLong"},
    {"ColEleveBrevetInfoInternet", "TvlColonBrevetInfoInternetCourt", "TvlColonBrevetInfoInternetLong"},
    {"ColEleveAFPS", "TvlColonAFPSCourt", "TvlColonAFPSLong"},
    {"ColEleveJeuCoeff", "TvlColonJeuCoeffCourt", "TvlColonJeuCoeffLong"},
    {"ColEleveFamille", "TvlColonFamilleCourt", "TvlColonFamilleCourt"},
    {"ColEleveDernEtb", "TvlColonDernEtbCourt", "TvlColonDernEtbLong"},
    {"ColEleveEtbPrece", "TvlColonPrecedentCourt", "TvlColonPrecedentLong"},
    {"ColEleveFormation", "TvlColonFormationCourt", "TvlColonFormationLong"},
    {"ColEleveGroupes", "TvlColonGroupeCourt", "TvlConstGroupes"},
    {"ColEleveOptions", "TvlColonOptionsCourt", "TvlColonOptionsLong"},
    {"ColEleveOption1", "TvlColonOptions1Court", "TvlColonOptions1Long"},
    {"ColEleveOption2", "TvlColonOption2Court", "TvlColonOption2Long"},
    {"ColEleveOption3", "TvlColonOption3Court", "TvlColonOption3Long"},
    {"ColEleveOption4", "TvlColonOption4Court", "TvlColonOption4Long"},
    {"ColEleveOption5", "TvlColonOption5Court", "TvlColonOption5Long"},
    {"ColEleveOption6", "TvlColonOption6Court", "TvlColonOption6Long"},
    {"ColEleveStatut", "TvlColonStatutCourt", "TvlColonStatutLong"},
    {"ColEleveDernForma", "TvlColonDernFormaCourt", "TvlColonDernFormaLong"},
    {"ColEleveDernClasse", "TvlColonDernClasseCourt", "TvlColonDernClasseLong"},
    {"ColEleveEntreprise", "TvlColonEntrepriseCourt", "TvlColonEntrepriseLong"},
    {"ColEleveExamenScolaire", "TvlColonBrevet", "TvlColonBrevet"},
};

// Les libellés du catalogue, relevés à chaque application du catalogue.
std::map<std::string, std::pair<std::string, std::string>> gLibellesCatalogue;

TDessinColonne TitreEcnEleve(const std::string& nom) {
    // The name is captured by value because the closure stays with the list long after this
    // function has returned.
    return [nom](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) {
        auto& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.FillRect(r);
        // The title occupies row 0 alone; for another title row the background is all there is to
        // paint.
        if (row != 0) return;
        c.Font.SetColor(vcl::clBlack);
        c.Font.SetStyle(vcl::fsBold);
        std::string court, longue;
        for (const Titres& t : kTitresEcnEleve)
            if (nom == t.Nom) court = TexteEcnEleve(t.Court), longue = TexteEcnEleve(t.Long);
        // Labels from the catalogue replace the translated ones separately: an entry with a short
        // label but an empty long one changes the short title and keeps the default long title.
        if (const auto i = gLibellesCatalogue.find(nom); i != gLibellesCatalogue.end()) {
            if (!i->second.first.empty()) court = i->second.first;
            if (!i->second.second.empty()) longue = i->second.second;
        }
        // The measurement must follow SetStyle, since bold text is wider. Eight pixels are kept as
        // margin: in a column of 90 pixels, a long title of 82 pixels is shown and one of 83 gives
        // way to the short title.
        const QFontMetrics m(c.Font.ToQFont());
        const bool tient = (r.Right - r.Left) - 8 >= m.horizontalAdvance(win::ToQString(longue));
        DessinerTexteCellule(c, r, 2, 2, tient ? longue : court, kCentre);
    };
}

// Le fond et l'encre d'une cellule : sélectionnée, grisée ou blanche.
void Preparer(TVyxCustomList* liste, TListVyxDrawState etat, bool grise) {
    // Sets the brush and the font, but paints nothing; the caller fills or writes afterwards.
    // Selection wins over grey, and grey is dropped on the mail tab, where a read-only column
    // looks like the others.
    auto& c = liste->Canvas();
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? vcl::clNavy : (grise && !Courriers() ? kGris : vcl::clWhite);
    c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
    c.Font.SetStyle(0);
}

using LecteurEcnEleve = void (*)(std::string&);

TDessinColonne CelluleEcnEleve(LecteurEcnEleve lire, bool grise = false, int marge = 2, int haut = 0, uint32_t format = kFormatEcnEleve) {
    // Builds the drawing closure shared by the plain text columns. It makes the row's pupil
    // current, lets the reader produce the text and, through the guard, puts the pupil table back
    // where it was. Painting can happen at any moment, so without that guard a repaint would
    // change the current pupil under code that is using it.
    return [lire, grise, marge, haut, format](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
        TPositionSauvee garde(TE_EcnEleve());
        Preparer(liste, etat, grise);
        // A row with no pupil behind it still needs its background painted, otherwise the previous
        // content of the cell would remain on screen.
        if (!AllerALigneEcnEleve(row - liste->FixedRows() + 1)) {
            liste->Canvas().FillRect(r);
            return;
        }
        std::string t;
        lire(t);
        DessinerTexteCellule(liste->Canvas(), r, marge, haut, t, format);
    };
}

// Le prénom, que sa saisie ouverte recouvre.
void CellulePrenom(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    TPositionSauvee garde(TE_EcnEleve());
    Preparer(liste, etat, false);
    // The flag alone says that an editor is open, not on which row. Comparing the pupil with the
    // first selected one blanks that single cell and leaves the other first names visible.
    if (!AllerALigneEcnEleve(row - liste->FixedRows() + 1) ||
        (gSaisiePrenomOuverte && StockageNumeroRecordCourant(TE_EcnEleve()) == SelectionEcnEleve().Premier())) {
        liste->Canvas().FillRect(r);
        return;
    }
    DessinerTexteCellule(liste->Canvas(), r, 2, 0, EleveCourant().Prenom.Texte(), kFormatEcnEleve);
}

// Les niveaux de l'ASSR et du B2i : à droite, 2 pixels sous le haut.
TDessinColonne CelluleNiveau(LecteurEcnEleve lire) {
    return CelluleEcnEleve(lire, false, 2, 2, vcl::DT_RIGHT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_TOP);
}

// La classe : noir sur gris pour un élève historique, qui garde la sienne.
void DessinerCelluleClasse(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    TPositionSauvee garde(TE_EcnEleve());
    // The result is kept because EleveCourant() describes this row only when the move succeeded.
    // Hence the test on ligne before Historique is read for the background.
    const bool ligne = AllerALigneEcnEleve(row - liste->FixedRows() + 1);
    const bool choisie = etat & gdSelected;
    // The background is chosen here and not through Preparer, so a historic pupil's class stays
    // grey on the mail tab too, where Preparer would turn it white.
    liste->Canvas().Brush.Color = choisie ? vcl::clNavy : ligne && EleveCourant().Historique ? kGris : vcl::clWhite;
    liste->Canvas().Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
    liste->Canvas().Font.SetStyle(0);
    if (!ligne) {
        liste->Canvas().FillRect(r);
        return;
    }
    std::string t;
    LireColonneEleveClasse(t);
    DessinerTexteCellule(liste->Canvas(), r, 2, 0, t, kFormatEcnEleve);
}

// Le numéro national, grisé pour qui ne peut pas modifier les élèves.
void DessinerCelluleNumeroNational(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    // The right is asked at each repaint, so the grey follows the user's current rights. It is
    // applied after Preparer, which would otherwise overwrite the brush.
    const bool modifiable = EstAdministrateurEnModification() || AutoriseModifFicheEleve();
    TPositionSauvee garde(TE_EcnEleve());
    Preparer(liste, etat, false);
    if (!modifiable && !(etat & gdSelected)) liste->Canvas().Brush.Color = kGris;
    if (!AllerALigneEcnEleve(row - liste->FixedRows() + 1)) {
        liste->Canvas().FillRect(r);
        return;
    }
    std::string t;
    LireColonneEleveNoNation(t);
    DessinerTexteCellule(liste->Canvas(), r, 2, 0, t, kFormatEcnEleve);
}

// Le nom : bleu pour un historique, rouge sans classe sur l'année, noir sinon.
TDessinColonne CelluleNomEcnEleve() {
    return [](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
        TPositionSauvee garde(TE_EcnEleve());
        Preparer(liste, etat, false);
        if (!AllerALigneEcnEleve(row - liste->FixedRows() + 1)) {
            liste->Canvas().FillRect(r);
            return;
        }
        // A selected row is written in white whatever the pupil's state, so the dates and the
        // class count are worked out for unselected rows only.
        if (!(etat & gdSelected)) {
            // écran des données ancré : rouge pour un élève sorti ou sans classe sur l'année ;
            // sinon rouge sans classe sur la période affichée
            double d = AffichagePeriodes.Selection.DateDebut, f = AffichagePeriodes.Selection.DateFin;
            const bool ancre = DonneeEleveAncree();
            // une période sans dates, avant tout choix : l'année scolaire
            if (ancre || (d == 0 && f == 0)) AnneeScolaireEleves(d, f);
            // Historic wins over red. For the others, with the data screen docked, a leaving date
            // is enough for red even when a class exists in the interval; without it, red means
            // that no class is counted between d and f.
            const Eleve& e = EleveCourant();
            const bool rouge = (ancre && e.DateSortie > 0) || EleveCompterClasses(d, f) == 0;
            liste->Canvas().Font.SetColor(e.Historique ? vcl::clBlue : rouge ? vcl::clRed : vcl::clBlack);
        }
        // Comes after the colours and before the text: the cell under the open editor is filled
        // with its normal background, but the name is not written.
        if (gSaisieNomOuverte && StockageNumeroRecordCourant(TE_EcnEleve()) == SelectionEcnEleve().Premier()) {
            liste->Canvas().FillRect(r);
            return;
        }
        DessinerTexteCellule(liste->Canvas(), r, 2, 0, EleveCourant().Nom.Texte(), kFormatEcnEleve);
    };
}

// La coche des cases, une image de 15 × 15 pixels centrée dans la cellule.
void DessinerCoche(vcl::TCanvas& c, const TRect& r) {
    // The division centres the 15-pixel image. In a cell 90 wide and 19 high it starts 37 pixels
    // from the left, (90 - 15) / 2 rounded down, and 2 pixels from the top.
    const int x = r.Left + (r.Right - r.Left - 15) / 2, y = r.Top + (r.Bottom - r.Top - 15) / 2;
    // The brush is set to green to fill the tick and then put back, so the caller finds the cell's
    // background colour again.
    const vcl::TColor fond = c.Brush.Color;
    c.Pen.Color = 0x008000;
    c.Brush.Color = 0x008000;
    c.Polygon({{x + 2, y + 8}, {x + 6, y + 13}, {x + 13, y + 3}, {x + 6, y + 10}});
    c.Brush.Color = fond;
}

// Une case : coche verte quand le drapeau est posé ; fond gris plein quand le champ est vide.
TDessinColonne CelluleCase(uint8_t Eleve::*drapeau, bool (*vide)()) {
    // The flag is reached through a pointer to a member, so one closure serves several boxes. vide
    // may be null, in which case the box is not greyed. A flag that is set keeps its tick on a
    // normal background even if the related field is empty, because grey is reserved for an unset
    // flag.
    return [drapeau, vide](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
        TPositionSauvee garde(TE_EcnEleve());
        Preparer(liste, etat, false);
        auto& c = liste->Canvas();
        if (!AllerALigneEcnEleve(row - liste->FixedRows() + 1)) {
            c.FillRect(r);
            return;
        }
        const bool pose = EleveCourant().*drapeau != 0;
        if (!pose && vide && vide() && !(etat & gdSelected)) c.Brush.Color = kGris;
        c.FillRect(r);
        if (pose) DessinerCoche(c, r);
    };
}

// These two tests are used for drawing and for editing alike. A box shown grey because there is no
// number or address is thus also a box that EditionCase refuses to toggle.
bool PortableVide() { return EleveCourant().Portable.Longueur == 0; }
bool EmailVide() { return EleveCourant().Email.Longueur == 0; }

// La ligne de création : le texte tapé jusque-là ; sur le nom, "Nouveau" hors saisie.
TDessinColonne Creation(std::function<std::string()> tape, bool nom) {
    // tape is called at each repaint, so the text follows the buffer as the user moves from field
    // to field. It may be null for columns that have nothing to show on this row; the text is then
    // empty.
    return [tape, nom](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        auto& c = liste->Canvas();
        c.Brush.Color = liste->CreateColor();
        c.FillRect(r);
        if (liste->EtatSaisie & esCreation) {
            c.Font.SetColor(vcl::clBlack);
            c.Font.SetStyle(0);
            DessinerTexteCellule(c, r, 2, 0, tape ? tape() : std::string(), kFormatEcnEleve);
        } else if (nom) {
            c.Font.SetColor(vcl::clNavy);
            c.Font.SetStyle(vcl::fsBold);
            c.Font.SetSize(TaillePoliceCreation());
            DessinerTexteCellule(c, r, 2, 0, TexteEcnEleve("TvlConstNouveau"), kCentre);
        }
    };
}

// ---- Saisies -----------------------------------------------------------------------------------

bool EnCreation(TVyxCustomList* liste, int row) { return (liste->EtatSaisie & esCreation) && row == liste->FixedRows() - 1; }

// Une saisie de texte sur la cellule ; vrai quand elle est validée.
bool SaisirTexte(TVyxCustomList* liste, int col, int row, int longueur, TypeToucheDeValidation& touche, std::string& texte,
                 bool toutSelectionner = true) {
    // The text goes in as the starting value and comes back as the user left it. Existing rows
    // open with everything selected, so that typing replaces the value; the creation row passes
    // false, so that a partly typed value can be continued.
    return SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, longueur, toutSelectionner, false,
                                  TesterToucheNavigation, touche, texte);
}

// Le même champ reprend sur un échec ; un succès finit la saisie et la fin reconstruit la liste.
void Echec(const std::string& message, TypeToucheDeValidation& touche, bool& continuer) {
    // Keeps the editor on the same cell: with no validation key and continuer set to true, the
    // list asks for this field again. The edit closures follow one convention: on an existing row
    // they leave c false to finish, while on the creation row c stays true after a valid entry so
    // that the next field follows.
    Bip();
    MessageEcnEleve(message);
    touche = tvAucune;
    continuer = true;
}

// Le créé de la ligne de création, rendu courant ; faux avant sa création.
bool AllerAuCree() { return F() && F()->EleveCree != 0 && StockageAllerAuRecord(TE_EcnEleve(), F()->EleveCree); }

// Saisie d'un champ de texte de l'élève : le tampon sur la ligne de création (écrit sur l'élève
// quand il existe déjà), le mutateur sur une ligne existante.
template <size_t N>
TEditionColonne EditionChamp(ShortString<N> Eleve::*champ, int longueur, std::function<bool(const std::string&)> ecrire,
                             const char* cleEchec, bool nom = false, bool* ouverte = nullptr) {
    // Returns the edit closure of a text field. ecrire receives the text and works on the current
    // pupil, returning false on refusal; cleEchec names the message shown then. nom marks the last
    // name column and ouverte, when given, points at the flag that hides the cell under its
    // editor.
    return [champ, longueur, ecrire, cleEchec, nom, ouverte](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& t,
                                                             bool& c) {
        // On the creation row the buffer is the reference. The text is cut to N characters, the
        // capacity of the field, before it is stored there.
        if (EnCreation(liste, row)) {
            std::string texte = (EnregistrementSaisieEleve.*champ).Texte();
            c = SaisirTexte(liste, col, row, longueur, t, texte, false);
            if (!c) return;
            (EnregistrementSaisieEleve.*champ).Affecter(texte.substr(0, N));
            // Once the pupil exists, a field typed later on the same row must also reach the
            // record, since creation has already happened and will not read the buffer again.
            if (AllerAuCree()) ecrire(texte);
            return;
        }
        TPositionSauvee garde(TE_EcnEleve());
        if (!AllerALigneEcnEleve(row - liste->FixedRows() + 1)) {
            c = false;
            return;
        }
        std::string texte = (EleveCourant().*champ).Texte();
        // The flag goes up before the editor opens and comes down as soon as it closes, on
        // validation and on cancellation. If it stayed up, the selected pupil's cell would remain
        // blank.
        if (nom) gSaisieNomOuverte = true;
        if (ouverte) *ouverte = true;
        c = SaisirTexte(liste, col, row, longueur, t, texte);
        gSaisieNomOuverte = false;
        if (ouverte) *ouverte = false;
        // An empty last name is dropped without a message and the old one stays. For the other
        // fields an empty text is an ordinary value and goes on to the mutator, which allows a
        // field to be cleared.
        if (!c || (nom && texte.empty())) {
            c = false;
            return;
        }
        if (!ecrire(texte)) return Echec(TexteEcnEleve(cleEchec), t, c);
        c = false;
    };
}

// Turns a field identifier into the writing function EditionChamp expects. The identifier is
// captured by value; the pupil concerned is the one current at the time of the call.
std::function<bool(const std::string&)> Mutateur(ChampEleve ch) {
    return [ch](const std::string& texte) { return ModifierChampEleve(ch, texte); };
}

// Dates are doubles whose whole part is the day. Dropping the fraction lets the code below compare
// days with == and >, whatever the time.
double Aujourdhui() { return std::floor(Maintenant()); }

TEditionColonne EditionNaissance() {
    // Birth date entry also performs the creation of a pupil: on the creation row, validating the
    // date is what calls CreerEleve with the last and first names held in the buffer.
    return [](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& t, bool& c) {
        const bool creation = EnCreation(liste, row);
        TPositionSauvee garde(TE_EcnEleve());
        if (!creation && !AllerALigneEcnEleve(row - liste->FixedRows() + 1)) {
            c = false;
            return;
        }
        const double stockee = creation ? EnregistrementSaisieEleve.DateNaissance : EleveCourant().DateNaissance;
        // The date picker needs a valid day, so an unknown date, stored as 0, is shown as today.
        double date = stockee > 0 ? stockee : Aujourdhui();
        c = SaisirDateDansRectangle(liste->Controle(), liste->CalculerRectangleCellule(col, row), false, 0, 0, false,
                                    TesterToucheNavigation, t, date);
        if (!c) return;
        date = std::floor(date);
        // Today stands for "no date" and becomes 0 again. If the user validates an unknown date
        // unchanged, 0 gives today, then 0, and the comparison with the stored value finds nothing
        // to write. This comes before the test on future dates, so that test sees either 0 or a
        // real day.
        if (date == Aujourdhui()) date = 0;
        if (date > Aujourdhui()) return Echec(DateEnTexteCourt(date) + " " + TexteEcnEleve("EcnEleveNEstPasDateValide"), t, c);
        if (creation) {
            EnregistrementSaisieEleve.DateNaissance = date;
            // The row creates its pupil once. When the user comes back to this field after
            // creation, a non-zero EleveCree prevents a second pupil from being made.
            if (F()->EleveCree != 0) return;
            // A copy of the buffer is used for the whole creation, so the second and third first
            // names written below are the ones typed before it.
            const Eleve b = EnregistrementSaisieEleve;
            if (!CreerEleve(b.Nom.Texte(), b.Prenom.Texte(), 0, date)) return Echec(TexteEcnEleve("EcnEleveDejaDansListe"), t, c);
            // CreerEleve leaves the new pupil current. Its number is taken at once, before the
            // guard moves the table back, because the following fields of the row find the pupil
            // through it.
            F()->EleveCree = StockageNumeroRecordCourant(TE_EcnEleve());
            // les prénoms suivants tapés avant la date vont au créé
            if (b.Prenom2.Longueur) ModifierChampEleve(ChampEleve::Prenom2, b.Prenom2.Texte());
            if (b.Prenom3.Longueur) ModifierChampEleve(ChampEleve::Prenom3, b.Prenom3.Texte());
            // The position is given back while c is still true, so the entry goes on to the next
            // field with the table where it was before.
            garde.Restaurer();
            return;
        }
        if (date != stockee) {
            // The mail archives need the pupil before and after the change. The earlier state has
            // to be copied now, because EleveCourant() refers to the record that the mutator is
            // about to modify.
            const Eleve avant = EleveCourant();
            if (!ModifierDateNaissanceEleve(date)) return Echec(TexteEcnEleve("EcnEleveDejaDansListe"), t, c);
            CommunicationEcrans.ActualiserCourriersArchivesEleve(avant, EleveCourant());
        }
        c = false;
    };
}

TEditionColonne EditionSexe() {
    // Two ways of working: on the creation row the user types one letter, compared with the
    // translated letters; on an existing row there is no editor and the click switches the value
    // between 0 and 1.
    return [](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& t, bool& c) {
        if (EnCreation(liste, row)) {
            std::string texte = TexteEcnEleve("EcnEleveM");
            c = SaisirTexte(liste, col, row, 1, t, texte);
            if (!c || texte.empty()) {
                c = false;
                return;
            }
            const std::string tape = RognerTexteEleve(texte);
            // -1 means that no letter matched. It is rejected before the cast to uint32_t below,
            // and the same field is then asked again.
            int sexe = -1;
            if (tape == TexteEcnEleve("EcnEleveM")) sexe = 0;
            else if (tape == TexteEcnEleve("EcnEleveF")) sexe = 1;
            if (sexe < 0) return Echec(texte + " " + TexteEcnEleve("EcnEleveNEstPasValide"), t, c);
            TPositionSauvee garde(TE_EcnEleve());
            // The value is written only when the row has already created its pupil, and the guard
            // above puts the pupil table back afterwards.
            if (AllerAuCree()) ModifierChampEleve(ChampEleve::Sexe, uint32_t(sexe));
            return;
        }
        TPositionSauvee garde(TE_EcnEleve());
        c = false;
        if (!AllerALigneEcnEleve(row - liste->FixedRows() + 1)) return;
        ModifierChampEleve(ChampEleve::Sexe, uint32_t(EleveCourant().Sexe ? 0 : 1));
    };
}

TEditionColonne EditionCase(uint8_t Eleve::*drapeau, bool (*vide)(), ChampEleve ch) {
    // No editor opens: the click itself toggles the flag. c is false from the start, so each early
    // return ends the edit. The emptiness test runs after the move to the row, since it reads the
    // current pupil.
    return [drapeau, vide, ch](TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& c) {
        c = false;
        if (EnCreation(liste, row)) return;
        TPositionSauvee garde(TE_EcnEleve());
        if (!AllerALigneEcnEleve(row - liste->FixedRows() + 1) || vide()) return;
        ModifierChampEleve(ch, uint32_t(EleveCourant().*drapeau ? 0 : 1));
    };
}

// Sautée sur la ligne de création.
TEditionColonne Sautee(TEditionColonne sinon) {
    // Wraps an edit that needs an existing pupil. Reporting a return key with c true makes the
    // entry pass over this column and carry on with the next one, whereas HorsCreation stops the
    // entry there.
    return [sinon](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& t, bool& c) {
        if (EnCreation(liste, row)) {
            t = tvRetour;
            c = true;
            return;
        }
        sinon(liste, col, row, t, c);
    };
}

// Finie sur la ligne de création.
TEditionColonne HorsCreation(TEditionColonne sinon) {
    // Unlike Sautee, this wrapper answers false on the creation row: the entry ends at this
    // column. On other rows the wrapped edit receives its arguments unchanged.
    return [sinon](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& t, bool& c) {
        if (EnCreation(liste, row)) {
            c = false;
            return;
        }
        sinon(liste, col, row, t, c);
    };
}

void ChangerClasseEleveCourant(uint32_t classe, int ligne) {
    // Works on the current pupil. ligne is the chosen row of the class list counted from 1, where
    // row 1 means "no class"; classe matters for the other rows.
    double d = 0, f = 0;
    AnneeScolaireEleves(d, f);
    const uint32_t eleve = StockageNumeroRecordCourant(TE_EcnEleve());
    const bool notes = NotesEcrans.ANotes(eleve, d, f);
    // Marks decide the path. Leaving the class with marks in the year is refused with a message
    // and the base is not marked as modified. A pupil with marks who already has a class goes
    // through ChangerEleveDeClasse. In the remaining cases the assignment covers the whole school
    // year, with class 0 for leaving.
    if (ligne == 1) {
        if (notes) {
            MessageEcnEleve(TexteEcnEleve("EcnEleveLEleve") + " " + EleveCourant().Nom.Texte() + " " + TexteEcnEleve("EcnEleveLEleveNonEnelveDeLaClasse"));
            return;
        }
        AffecterEleveALaClasse(eleve, 0, d, f);
    } else if (notes && EleveCompterClasses(d, f) > 0) {
        PersonnesEcrans.ChangerEleveDeClasse(classe);
    } else {
        AffecterEleveALaClasse(eleve, classe, d, f);
    }
    FichierBaseDonnees.MarquerBaseModifiee();
}

bool ChoisirEcnEleve(QWidget* sur, int& ligne, uint32_t& classe) {
    // Uses the class screen when it is offered, otherwise the simple list below. Both fill ligne
    // and classe for the same callers, so row 1 must keep the meaning "no class" in each.
    if (DialoguesEcrans.ChoixClassesOffert()) return DialoguesEcrans.ChoisirClasses(sur, ligne, classe);
    return ChoisirClasseDansListe(sur, ligne, classe);
}

TEditionColonne EditionClasse() {
    return [](TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& c) {
        c = false;
        TPositionSauvee garde(TE_EcnEleve());
        // A historic pupil keeps the class he had, so the choice is not offered.
        if (!AllerALigneEcnEleve(row - liste->FixedRows() + 1) || EleveCourant().Historique) return;
        const uint32_t eleve = StockageNumeroRecordCourant(TE_EcnEleve());
        int ligne = 0;
        uint32_t classe = 0;
        if (!ChoisirEcnEleve(liste, ligne, classe) || ligne <= 0) return;
        // The dialog runs its own event loop, and repaints or list walks can move the pupil table
        // meanwhile. The pupil is made current again from the number noted before it opened. The
        // other edits that open a dialog do the same.
        StockageAllerAuRecord(TE_EcnEleve(), eleve);
        ChangerClasseEleveCourant(classe, ligne);
    };
}

TEditionColonne EditionLogin() {
    // Errors end the edit here: c is false before the checks, so a refused login shows its message
    // and leaves the old value. An empty text counts as giving up. The length is measured on the
    // trimmed text, so "abcd" is refused and "abcde" passes on to the uniqueness check.
    return [](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& t, bool& c) {
        TPositionSauvee garde(TE_EcnEleve());
        if (!AllerALigneEcnEleve(row - liste->FixedRows() + 1)) {
            c = false;
            return;
        }
        std::string texte;
        LireLoginEleveCourant(texte);
        const bool valide = SaisirTexte(liste, col, row, 32, t, texte);
        c = false;
        if (!valide || texte.empty()) return;
        if (RognerTexteEleve(texte).size() < 5) {
            Bip();
            MessageEcnEleve(TexteEcnEleve("TvlProfesseurLoginTropPetit"));
        } else if (!ModifierLoginEleveEnClair(texte)) {
            Bip();
            MessageEcnEleve(TexteEcnEleve("TvlProfesseurLoginDejaExistant"));
        }
    };
}

TEditionColonne EditionMotDePasse() {
    return [](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& t, bool& c) {
        TPositionSauvee garde(TE_EcnEleve());
        if (!AllerALigneEcnEleve(row - liste->FixedRows() + 1)) {
            c = false;
            return;
        }
        // When the password may not be shown, five stars are offered in its place. Getting the
        // same five stars back means that nothing was typed, and nothing is written. They could
        // not be taken for a new password either, since the minimum is six characters.
        const bool masque = EleveMotDePasseMasque();
        std::string texte = "*****";
        if (!masque) LireMotDePasseEleveCourant(texte);
        const bool valide = SaisirTexte(liste, col, row, 12, t, texte);
        c = false;
        if (!valide || texte.empty() || (masque && texte == "*****")) return;
        // Length is checked after trimming, and it is the trimmed text, put in capitals, that is
        // coded. The case typed by the user is therefore not kept.
        const std::string rogne = RognerTexteEleve(texte);
        if (rogne.size() < 6) {
            MessageEcnEleve(TexteEcnEleve("EcnProfesseurMotDePasseTropCours"));
            return;
        }
        if (!ModifierMotDePasseEleve(TMotDePasse::Codage.Coder(EnMajusculesEcnEleve(rogne), ""), ModeEnseignant())) Bip();
    };
}

TEditionColonne EditionNumeroNational() {
    return HorsCreation([](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& t, bool& c) {
        TPositionSauvee garde(TE_EcnEleve());
        if (!AllerALigneEcnEleve(row - liste->FixedRows() + 1)) {
            c = false;
            return;
        }
        // The duplicate search below moves the pupil table, so the number of the edited pupil is
        // needed to recognise him and to come back to him.
        const uint32_t eleve = StockageNumeroRecordCourant(TE_EcnEleve());
        std::string texte = EleveCourant().NumeroNational.Texte();
        c = SaisirTexte(liste, col, row, 13, t, texte);
        if (!c) return;
        c = false;
        // A duplicate needs all three: the search succeeded, it stopped on another pupil, and that
        // pupil's number is exactly the text typed. Finding the edited pupil himself is not a
        // conflict. An empty text skips the search, so several pupils can be without a number.
        if (!texte.empty() && ElevesTrouverParNumeroNational(texte) && StockageNumeroRecordCourant(TE_EcnEleve()) != eleve &&
            EleveCourant().NumeroNational.Texte() == texte) {
            MessageEcnEleve(TexteEcnEleve("EcnAffInfosEleveIdentEleveNumeroNationalExisteDeja"));
            return;
        }
        // The search may have left another pupil current; without this line the number would be
        // written on that one.
        StockageAllerAuRecord(TE_EcnEleve(), eleve);
        if (!ModifierChampEleve(ChampEleve::NumeroNational, texte)) Echec(TexteEcnEleve("EcnEleveNEstPasValide"), t, c);
    });
}

TEditionColonne EditionPays() {
    return [](TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& c) {
        c = false;
        TPositionSauvee garde(TE_EcnEleve());
        const bool creation = EnCreation(liste, row);
        // The country can be chosen on the creation row, but only after the pupil has been
        // created, because the value goes straight to the record and not to the buffer.
        if (creation ? !AllerAuCree() : !AllerALigneEcnEleve(row - liste->FixedRows() + 1)) return;
        uint32_t pays = EleveCourant().Pays;
        if (DialoguesEcrans.ChoisirPays(nullptr, pays)) ModifierChampEleve(ChampEleve::Pays, pays);
    };
}

TEditionColonne EditionRegime() {
    // The pupil's number is taken before the dialog and used again after it. The chosen value is a
    // reference passed to the mutator as a number.
    return HorsCreation([](TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& c) {
        c = false;
        TPositionSauvee garde(TE_EcnEleve());
        if (!AllerALigneEcnEleve(row - liste->FixedRows() + 1)) return;
        const uint32_t eleve = StockageNumeroRecordCourant(TE_EcnEleve());
        uint32_t regime = 0;
        if (!DialoguesEcrans.ChoisirRegime(liste, regime)) return;
        StockageAllerAuRecord(TE_EcnEleve(), eleve);
        ModifierChampEleve(ChampEleve::Regime, regime);
    });
}

TEditionColonne EditionStatut() {
    return HorsCreation([](TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& c) {
        c = false;
        TPositionSauvee garde(TE_EcnEleve());
        if (!AllerALigneEcnEleve(row - liste->FixedRows() + 1)) return;
        const uint32_t eleve = StockageNumeroRecordCourant(TE_EcnEleve());
        // ChoisirStatut leaves the chosen entry current in the enumeration table, and its record
        // number is the value to store. Nothing may move that table between the choice and the
        // reading two lines below.
        if (!ChoisirStatut() || !StockageAllerAuRecord(TE_EcnEleve(), eleve)) return;
        // The change is made on a copy that is handed to ModifierEleve, not directly in the
        // current record.
        Eleve image = EleveCourant();
        image.Statut = StockageNumeroRecordCourant(UniteEnumerations().Table());
        ModifierEleve(image, false);
    });
}

TEditionColonne EditionEntreprise() {
    return HorsCreation([](TVyxCustomList* liste, int, int, TypeToucheDeValidation&, bool& c) {
        c = false;
        // Acts on the selected pupil, not on the clicked row, and asks for exactly one. To give a
        // company to several pupils there is ModifierEntrepriseElevesSelectionnes.
        if (SelectionEcnEleve().Nombre() != 1) return;
        uint32_t entreprise = 0;
        // 0 means that no company was chosen, and the present one is kept. The guard is taken
        // after the dialog, so it saves the position found at that moment.
        if (!DialoguesEcrans.ChoisirEntreprise(liste, entreprise) || entreprise == 0) return;
        TPositionSauvee garde(TE_EcnEleve());
        if (StockageAllerAuRecord(TE_EcnEleve(), SelectionEcnEleve().Premier()) && ModifierChampEleve(ChampEleve::Entreprise, entreprise))
            RemplirListeEleves();
    });
}

TEditionColonne EditionExamen() {
    // The row is ignored: the choice applies to the whole selection, as the menu command does.
    return HorsCreation([](TVyxCustomList*, int, int, TypeToucheDeValidation&, bool& c) {
        c = false;
        AffecterExamenScolaireElevesSelectionnes();
    });
}

// Un niveau (ASSR ou B2i) de l'élève de la ligne, choisi dans sa liste : la ligne choisie moins un.
TEditionColonne EditionNiveau(bool assr) {
    return HorsCreation([assr](TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& c) {
        c = false;
        TPositionSauvee garde(TE_EcnEleve());
        if (!AllerALigneEcnEleve(row - liste->FixedRows() + 1)) return;
        const uint32_t eleve = StockageNumeroRecordCourant(TE_EcnEleve());
        int ligne = 0;
        const bool choisi = assr ? DialoguesEcrans.ChoisirNiveauASSR(liste, ligne) : DialoguesEcrans.ChoisirNiveauB2I(liste, ligne);
        // The four rows of the list map to the values 0 to 3, so row 3 stores 2. Another row
        // number, a cancelled choice or a pupil that cannot be found again leaves the level
        // unchanged.
        if (!choisi || ligne < 1 || ligne > 4 || !StockageAllerAuRecord(TE_EcnEleve(), eleve)) return;
        ModifierChampEleve(assr ? ChampEleve::CertificationSecurite : ChampEleve::TitulaireB2I, uint32_t(ligne - 1));
    });
}

TEditionColonne EditionAFPS() {
    return HorsCreation([](TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& c) {
        c = false;
        TPositionSauvee garde(TE_EcnEleve());
        if (AllerALigneEcnEleve(row - liste->FixedRows() + 1)) ModifierTitulaireAFPSEleve(!EleveEstTitulaireAFPS());
    });
}

void DessinerCaseAFPS(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    // The state is obtained from a function on the current pupil and not from a flag in the
    // record, so CelluleCase, which needs a pointer to a member, does not fit. The background is
    // painted first, which also covers rows without a pupil.
    TPositionSauvee garde(TE_EcnEleve());
    Preparer(liste, etat, false);
    liste->Canvas().FillRect(r);
    if (AllerALigneEcnEleve(row - liste->FixedRows() + 1) && EleveEstTitulaireAFPS())
        DessinerCoche(liste->Canvas(), r);
}

// La colonne des familles : au titre, une petite flèche qui annonce le menu des familles puis la
// famille montrée en gras, centrée et coupée en mots ; dans les cellules, la sous-famille de l'élève.
void DessinerTitreColonneFamille(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) {
    DessinerTitreFamille(liste, row, r,
                         DialoguesEcrans.TitreColonneFamilleEleves());
}

TEditionColonne SaisirCelluleColonneFamille() {
    return HorsCreation([](TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& c) {
        c = false;
        TPositionSauvee garde(TE_EcnEleve());
        // The dialog is given no pupil as argument, so the row's pupil has to be current when it
        // opens.
        if (AllerALigneEcnEleve(row - liste->FixedRows() + 1)) DialoguesEcrans.ChoisirFamilles();
    });
}

// Le jeu de coefficients de l'élève de la ligne : basculé quand sa classe n'en a qu'un, choisi dans
// une liste sinon ; rien quand la classe n'en a pas.
TEditionColonne EditionJeuCoefficients() {
    return Sautee([](TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& c) {
        c = false;
        TPositionSauvee garde(TE_EcnEleve());
        if (!AllerALigneEcnEleve(row - liste->FixedRows() + 1)) return;
        double d = 0, f = 0;
        AnneeScolaireEleves(d, f);
        // Coefficient sets belong to a class, so the pupil's class over the school year is looked
        // up first, and the number of sets of that class decides between nothing, a toggle and a
        // list.
        const uint32_t classe = LireClasseEleveEntreDates(StockageNumeroRecordCourant(TE_EcnEleve()), d, f);
        const int n = NotesEcrans.JeuxCoefficientsCompterClasse(classe);
        if (n <= 0) return;
        const bool change = n == 1 ? NotesEcrans.BasculerJeuCoefficientsEleve(classe)
                                   : NotesEcrans.ChoisirJeuCoefficientsEleve(liste, classe, n + 1);
        if (!change) return;
        FichierBaseDonnees.MarquerBaseModifiee();
        // The position is given back before the rebuild, not at the end of the closure, so that
        // RemplirListeEleves starts from the position the caller had.
        garde.Restaurer();
        RemplirListeEleves();
    });
}

// ---- Déclaration ------------------------------------------------------------------------------

void Declarer(const std::string& nom, int largeur, TDessinColonne creation, TDessinColonne cellule, TEditionColonne edition,
              const char* cleHint) {
    // The form must exist, since the list is used without a test. The name is the key by which the
    // title, the catalogue, the sort and the hints find the column again. A null edition means a
    // column that cannot be edited, and a null cleHint an empty hint.
    L_EcnEleve()->AjouterColonne(nom, largeur, TitreEcnEleve(nom), std::move(creation), std::move(cellule), std::move(edition),
                        cleHint ? TexteEcnEleve(cleHint) : std::string());
}

// La sélection des lignes de la liste, dans l'ordre des lignes.
std::vector<uint32_t> ElevesDesLignes() {
    // Selected rows are translated through the present order of the sort table. Call this before
    // the table is emptied or its keys are changed; afterwards the same row numbers would point at
    // other pupils.
    std::vector<uint32_t> v;
    if (!TableTriEleves || !L_EcnEleve()) return v;
    TPositionSauvee garde(TableTriEleves);
    for (int i = 1; i <= L_EcnEleve()->NombreLignesSelectionnees(); ++i)
        if (StockageAllerALaPosition(TableTriEleves, kIndexTriElevesLignes, uint32_t(L_EcnEleve()->LigneSelectionnee(i))))
            v.push_back(LigneEcnEleve(TableTriEleves).Eleve);
    return v;
}

} // namespace

// ---- La table de tri ------------------------------------------------------------------------------

void CreerTableTriEleves(TTableStockage*& table) {
    // An existing table is freed first, so calling this on a filled table gives an empty one and
    // loses no memory.
    LibererTableTriEleves(table);
    StockageCreerTable(table, 0, sizeof(LigneTriEleve), 3);
    // The key parts are declared by the address of their field in the record buffer, which is why
    // this reference is taken before any record exists.
    LigneTriEleve& l = LigneEcnEleve(table);
    StockageDefinirIndex(table, kIndexTriElevesLignes, 3, false);
    StockageDefinirIndex(table, kIndexTriElevesEleve, 1, true);
    StockageDefinirIndex(table, kIndexTriElevesInverse, 3, false);
    // The same three texts make up the ascending and the descending index; only the comparison
    // function differs. Key parts are numbered from 1, hence p + 1. The pupil index has a single
    // four-byte part, the pupil's number, and serves to find a pupil's row.
    ShortString<40>* cles[] = {&l.Cle1, &l.Cle2, &l.Cle3};
    for (uint32_t p = 0; p < 3; ++p) {
        StockageDefinirPartieCle(table, kIndexTriElevesLignes, p + 1, cles[p], sizeof *cles[p], ComparerChaineCourte);
        StockageDefinirPartieCle(table, kIndexTriElevesInverse, p + 1, cles[p], sizeof *cles[p], ComparerCleInverse);
    }
    StockageDefinirPartieCle(table, kIndexTriElevesEleve, 1, &l.Eleve, 4, ComparerCardinal);
}

void LibererTableTriEleves(TTableStockage*& table) {
    // The pointer is passed by reference so that it can be reset. A second call then does nothing,
    // and the tests for a null table elsewhere stay valid.
    if (!table) return;
    StockageLibererTable(table);
    table = nullptr;
}

void AjouterEleveCourantAuTri(TTableStockage* table) {
    if (!table || !TE_EcnEleve()) return;
    LigneTriEleve& l = LigneEcnEleve(table);
    // The buffer may still hold the previous record, so it is cleared before the pupil's number is
    // set. The keys stay empty here; CalculerClesTriEleves fills them once the sort columns are
    // known.
    std::memset(&l, 0, sizeof l);
    l.Eleve = StockageNumeroRecordCourant(TE_EcnEleve());
    StockageAjouterRecord(table);
}

void AjouterEleveCourantAuTri() { AjouterEleveCourantAuTri(TableTriEleves); }

void CalculerClesTriEleves(TTableStockage* table) {
    if (!table || !TE_EcnEleve()) return;
    // The stored column names are turned into numbers once, before the loop, as they are the same
    // for each pupil.
    const int n1 = NumeroColonneEleve(ColonnesTriEleves[0]), n2 = NumeroColonneEleve(ColonnesTriEleves[1]);
    const bool deuxTris = OngletDonneesOuCourriers();
    TPositionSauvee gardeEleves(TE_EcnEleve());
    bool refuse = false;
    const uint32_t n = StockageNombreRecords(table);
    for (uint32_t p = 1; p <= n; ++p) {
        // The walk follows the pupil index because the loop rewrites the keys of the display
        // index. Walking the display index instead would let a record move as it is modified, so
        // some would be met twice and others missed.
        if (!StockageAllerALaPosition(table, kIndexTriElevesEleve, p)) continue;
        LigneTriEleve& l = LigneEcnEleve(table);
        if (!StockageAllerAuRecord(TE_EcnEleve(), l.Eleve)) continue;
        std::string c1, c2, cleNom;
        // Column 0 gives the name key, used as the last criterion to separate equal values. With
        // two sorts the key is first column, second column, name; with one sort it is column,
        // name, empty. Sorted by class, for example, the pupils of one class follow each other by
        // name.
        CleTriEleve(0, cleNom);
        bool ok = CleTriEleve(n1, c1);
        if (ok) l.Cle1.Affecter(c1);
        if (deuxTris) {
            if (CleTriEleve(n2, c2)) l.Cle2.Affecter(c2);
            else ok = false;
            l.Cle3.Affecter(cleNom);
        } else {
            l.Cle2.Affecter(cleNom);
            // Cleared explicitly, because the record may still hold a third part from an earlier
            // calculation with two sorts.
            l.Cle3.Affecter("");
        }
        // One refusal is enough, and the flag is kept to the end so that a single message is
        // shown, not one for each pupil.
        refuse = refuse || !ok;
        StockageModifierRecord(table);
    }
    // Une colonne sans règle : dit une fois par tri, et la liste revient aux noms puis prénoms.
    if (refuse) {
        MessageEcnEleve(TexteEcnEleve("EcnEleveTriNonEffectue"));
        ColonnesTriEleves = {"ColEleveNom", "ColElevePrenom"};
        // The list's own sort columns are touched only when the table is the one on display; the
        // function also accepts another table.
        if (L_EcnEleve() && table == TableTriEleves) {
            L_EcnEleve()->DefinirColonneTri(1, "ColEleveNom");
            if (L_EcnEleve()->NombreTris() > 1) L_EcnEleve()->DefinirColonneTri(2, "ColElevePrenom");
        }
    }
}

// ---- La sélection ---------------------------------------------------------------------------------

void SauverSelectionEleves(LongSet& selection) {
    LongSetVider(selection);
    // Without a sort table there are no rows to translate, as after the view has been deactivated.
    // The shared selection, which survives that, is then the source. The caller supplies a set
    // that is already initialised.
    if (!TableTriEleves) {
        for (uint32_t e : SelectionEcnEleve().OrdreSelection()) LongSetAjouterEnFin(e, selection);
        return;
    }
    for (uint32_t e : ElevesDesLignes()) LongSetAjouterEnFin(e, selection);
}

void RestaurerSelectionEleves(LongSet& selection) {
    // Pupils are found by number, since their rows may have changed. One who is no longer in the
    // list has position 0 and drops out of the selection. The set is freed after use, so a caller
    // who still needs it must pass a copy, as InscrireListeEleves does.
    if (!TableTriEleves || !L_EcnEleve()) return;
    L_EcnEleve()->ViderSelection();
    for (uint32_t i = 1; i <= selection.Nombre; ++i)
        if (const uint32_t p = PositionDeLEleve(selection[i])) L_EcnEleve()->SelectionnerLigne(int(p));
    LongSetLiberer(selection);
    L_EcnEleve()->MontrerSelection();
}

void ReconstruireSelectionEleves() {
    // Turns the highlighted rows into the state the rest of the program reads: shared selection,
    // row numbers, kind of periods, entry buffer, selected classes and groups. It runs at each
    // change of selection and at the end of each rebuild, after the rows have been restored.
    if (!TableTriEleves) return;
    const std::vector<uint32_t> eleves = ElevesDesLignes();
    SelectionEcnEleve().Definir(eleves);
    // les écrans qui suivent les élèves par leur ligne lisent les lignes choisies ici
    if (EcranSuitLignesEleves() && L_EcnEleve()) {
        // These screens need row numbers and not pupils. Rows outside 1 to the number of records
        // are left out, so that a row kept from a longer list does not lead past the end.
        LongSetVider(LignesElevesSelectionnees);
        for (int i = 1; i <= L_EcnEleve()->NombreLignesSelectionnees(); ++i)
            if (const int ligne = L_EcnEleve()->LigneSelectionnee(i);
                ligne > 0 && uint32_t(ligne) <= StockageNombreRecords(TableTriEleves))
                LongSetAjouter(uint32_t(ligne), LignesElevesSelectionnees);
    }
    // la classe du premier élève sur la période affichée décide du genre des périodes
    if (!eleves.empty()) {
        const SelectionPeriode& p = AffichagePeriodes.Selection;
        // With several pupils selected, the first row decides. A pupil without a class in the
        // displayed period gives the kind 0.
        const uint32_t classe = LireClasseEleveEntreDates(eleves.front(), p.DateDebut, p.DateFin);
        ChoisirGenrePeriodes(classe ? LireGenreNotationClasse(classe) : 0);
    }
    // Besides filling the buffer, this leaves the first selected pupil current in the pupil table,
    // and the guard in the block below preserves that position.
    if (!eleves.empty() && StockageAllerAuRecord(TE_EcnEleve(), eleves.front())) {
        EnregistrementSaisieEleve = EleveCourant();
    } else {
        ElevesInitialiserEnregistrement(EnregistrementSaisieEleve);
    }
    // les vues des classes et des groupes suivent les élèves sélectionnés
    double d = 0, f = 0;
    AnneeScolaireEleves(d, f);
    std::vector<uint32_t> classes, groupes;
    {
        TPositionSauvee garde(TE_EcnEleve());
        for (uint32_t e : eleves) {
            // A class shared by several selected pupils is added once: two pupils of class 7 give
            // a single 7. The order of first meeting is kept.
            for (uint32_t c : ClassesDeLEleveEntreDates(e, d, f))
                if (std::find(classes.begin(), classes.end(), c) == classes.end()) classes.push_back(c);
            if (!StockageAllerAuRecord(TE_EcnEleve(), e)) continue;
            EleveParcourirGroupes(
                [](void* v) {
                    // The callback receives the vector through an untyped pointer and reads the
                    // group from the current relation record. It returns false so that the walk
                    // continues to the next group.
                    auto& g = *static_cast<std::vector<uint32_t>*>(v);
                    const uint32_t n = RelationGroupeEleveCourante().Groupe;
                    if (std::find(g.begin(), g.end(), n) == g.end()) g.push_back(n);
                    return false;
                },
                &groupes, false, d, f);
        }
    }
    // Classes and groups are published before the count and the current view are refreshed, so
    // that the view is redrawn with the complete new selection.
    SelectionnerClassesDesElevesSelectionnes(classes);
    SelectionnerGroupesDesElevesSelectionnes(groupes);
    AfficherNombreElevesListe();
    ActualiserVueCourante(false, 1);
}

void ReinitialiserEtatsListeEleves() {
    // Puts back the three traces an interrupted entry can leave. A flag still raised would keep a
    // name cell blank, and an old EleveCree would make the creation row write to the previous
    // pupil.
    gSaisieNomOuverte = false;
    gSaisiePrenomOuverte = false;
    if (F()) F()->EleveCree = 0;
}

// Counterpart of the reset above: true when no entry is in progress. An absent form counts as
// having no pupil being created.
bool EtatsListeElevesNuls() { return !gSaisieNomOuverte && !gSaisiePrenomOuverte && (!F() || F()->EleveCree == 0); }

void ViderSelectionEleves() {
    // The selection lives in four places: the shared one, the rows of the list, the row numbers
    // for the docked screens and the pupil panel. They are cleared together so that none of them
    // keeps old pupils.
    SelectionEcnEleve().Vider();
    if (L_EcnEleve()) L_EcnEleve()->ViderSelection();
    LongSetVider(LignesElevesSelectionnees);
    DialoguesEcrans.ViderSelectionPanelEleves();
}

void RemplacerSelectionEleves(const LongSet& selection) {
    std::vector<uint32_t> v;
    for (uint32_t i = 1; i <= selection.Nombre; ++i) v.push_back(selection[i]);
    // The rows are cleared before the new selection is set: should clearing them raise a selection
    // event, that event cannot wipe the pupils defined afterwards. The new pupils are not
    // highlighted here.
    if (L_EcnEleve()) L_EcnEleve()->ViderSelection();
    SelectionEcnEleve().Definir(v);
}

void SelectionnerTousLesEleves() {
    if (!L_EcnEleve() || !TE_EcnEleve()) return;
    L_EcnEleve()->ViderSelection();
    // The fixed rows are taken off, since they hold no pupil. With 32 grid rows of which 2 are
    // fixed, at most 30 are selected, even if the table holds 500 pupils. The rebuild that follows
    // reads those rows and publishes the selection.
    const int lignes = L_EcnEleve()->Liste->RowCount() - L_EcnEleve()->Liste->FixedRows();
    const int n = std::min<int>(int(UniteEleves().Compter()), lignes);
    for (int i = 1; i <= n; ++i) L_EcnEleve()->SelectionnerLigne(i);
    RemplirListeEleves();
}

int PositionnerEleveSurLigne(int i) {
    // la liste en usage : le panneau ancré des élèves, sinon la liste des élèves de l'onglet des
    // classes, sinon la liste des élèves
    if (DialoguesEcrans.PanelElevesAncre()) {
        // i is a rank within the selected rows, counted from 1, not a row number. The result is
        // the pupil made current; the return value is 0 on each path, and a rank that leads to no
        // pupil leaves the table where it was.
        if (const uint32_t eleve = DialoguesEcrans.EleveDeLigneSelectionnee(i); eleve && TE_EcnEleve())
            StockageAllerAuRecord(TE_EcnEleve(), eleve);
        return 0;
    }
    if (TFicheAffichageEleve* classes = FicheAffichageEleve(); classes && classes->Ancree()) {
        std::vector<int> lignes;
        for (const QModelIndex& m : classes->Liste->selectionModel()->selectedRows()) lignes.push_back(m.row());
        // Qt does not promise an order for selectedRows(), so the rows are sorted to match the
        // screen. With rows 5 and 2 selected, rank 1 gives row 2 and rank 2 gives row 5.
        std::sort(lignes.begin(), lignes.end());
        // Three limits are checked before indexing: the rank against the selected rows, the row
        // against the Lignes array, and the presence of the pupil table.
        if (i >= 1 && size_t(i) <= lignes.size() && size_t(lignes[size_t(i - 1)]) < classes->Lignes.size() && TE_EcnEleve())
            StockageAllerAuRecord(TE_EcnEleve(), classes->Lignes[size_t(lignes[size_t(i - 1)])].Eleve);
        return 0;
    }
    if (!L_EcnEleve() || !TableTriEleves || i < 1 || i > L_EcnEleve()->NombreLignesSelectionnees()) return 0;
    AllerALigneEcnEleve(L_EcnEleve()->LigneSelectionnee(i));
    return 0;
}

// ---- Reconstruction --------------------------------------------------------------------------------

void RemplirListeEleves() {
    // The order of the steps matters. The selection is read while the old rows still exist, the
    // table is recreated and filled, the sort columns are read, the keys are computed, and only
    // then can pupils be looked up by their new row and the selection published.
    TFicheListeEleves* f = F();
    if (!f || !TE_EcnEleve()) return;
    LongSet selection{};
    LongSetInitialiser(selection);
    SauverSelectionEleves(selection);
    CreerTableTriEleves(TableTriEleves);
    {
        TPositionSauvee garde(TE_EcnEleve());
        const bool courriers = Courriers();
        const uint32_t n = StockageNombreRecords(TE_EcnEleve());
        // On the mail tab the loop does not run, so the table stays empty and the list has no
        // rows.
        for (uint32_t p = 1; p <= n && !courriers; ++p) {
            if (!StockageAllerALaPosition(TE_EcnEleve(), 1, p)) continue;
            const Eleve& e = EleveCourant();
            // An ordinary pupil needs the Extrait mark. A historic pupil is listed on tab 1 alone,
            // whether he is marked or not.
            if ((e.Extrait && !e.Historique) || (e.Historique && OngletCourant == 1)) AjouterEleveCourantAuTri();
        }
    }
    L_EcnEleve()->DefinirNombreLignes(int(StockageNombreRecords(TableTriEleves)), 2, 0);
    // A list that has no sort column yet returns an empty name; the stored column is then kept, so
    // that the key calculation has a name to work with.
    ColonnesTriEleves[0] = L_EcnEleve()->LireColonneTri(1).empty() ? ColonnesTriEleves[0] : L_EcnEleve()->LireColonneTri(1);
    if (L_EcnEleve()->NombreTris() > 1 && !L_EcnEleve()->LireColonneTri(2).empty()) ColonnesTriEleves[1] = L_EcnEleve()->LireColonneTri(2);
    CalculerClesTriEleves(TableTriEleves);
    RestaurerSelectionEleves(selection);
    // Repeated on purpose at this level: RestaurerSelectionEleves frees the set after use, but not
    // when it returns early.
    LongSetLiberer(selection);
    L_EcnEleve()->Invalidate();
    ReconstruireSelectionEleves();
}

void AfficherNombreElevesListe() {
    TFicheListeEleves* f = F();
    if (!f) return;
    // The text reads rows shown over pupils in the table, historic ones left out of the second
    // number. With 28 rows and 450 such pupils it ends with "28/450".
    const uint32_t n = TableTriEleves ? StockageNombreRecords(TableTriEleves) : 0;
    const uint32_t N = TE_EcnEleve() ? UniteEleves().Compter() - ElevesCompterHistoriques() : 0;
    const std::string compte = std::to_string(n) + "/" + std::to_string(N);
    std::string texte = TexteEcnEleve("TvlConstElevesMaj") + " : " + compte;
    const QFontMetrics m(f->LabelEleves->font());
    // The width is measured with the label's own font. If the words and the count do not fit
    // beside the selection counter, only the count is kept.
    if (f->PanelFenetreEleves->Width() - f->TitreSelectionListeEleves->Width() < m.horizontalAdvance(win::ToQString(texte)))
        texte = compte;
    f->LabelEleves->SetCaption(texte);
    f->TitreSelectionListeEleves->SetCaption(std::to_string(L_EcnEleve()->NombreLignesSelectionnees()));
}

void TFicheListeEleves::ListeElevesSurTrierColonnes() {
    // The pupils do not change, so the table is kept and its keys are recalculated. The selection
    // still has to be saved before that and restored after, because each pupil may end up on
    // another row.
    ColonnesTriEleves[0] = ListeEleves->LireColonneTri(1);
    if (ListeEleves->NombreTris() > 1) ColonnesTriEleves[1] = ListeEleves->LireColonneTri(2);
    LongSet selection{};
    LongSetInitialiser(selection);
    SauverSelectionEleves(selection);
    CalculerClesTriEleves(TableTriEleves);
    ListeEleves->DefinirNombreLignes(TableTriEleves ? int(StockageNombreRecords(TableTriEleves)) : 0, 2, 0);
    RestaurerSelectionEleves(selection);
    LongSetLiberer(selection);
    ReconstruireSelectionEleves();
}

int TFicheListeEleves::ListeElevesSurParseur(const std::string& texte) {
    if (!TableTriEleves || !TE_EcnEleve()) return -1;
    TPositionSauvee gardeEleves(TE_EcnEleve());
    // The search uses the whole pupil table, so it can find someone the list does not show. That
    // pupil has no row and gives -1, like a name that was not found. Otherwise the result is the
    // row counted from 1.
    if (!ElevesTrouverParNom(texte)) return -1;
    const uint32_t p = PositionDeLEleve(StockageNumeroRecordCourant(TE_EcnEleve()));
    return p ? int(p) : -1;
}

void SupprimerElevesSelectionnes() {
    // la touche Suppr et le menu arrivent ici même quand la liste est en lecture seule
    if (!L_EcnEleve() || !L_EcnEleve()->Liste->Editable) return;
    // The deletion receives its own set and changes it, so the shared selection is not handed over
    // directly.
    LongSet eleves{};
    LongSetInitialiser(eleves);
    for (uint32_t e : SelectionEcnEleve().OrdreSelection()) LongSetAjouter(e, eleves);
    if (SupprimerElevesAvecConfirmation(eleves)) {
        // Cleared before the rebuild, which would otherwise read the highlighted rows and try to
        // restore pupils that have just been deleted. The pupils that were kept are selected one
        // by one once their new rows are known.
        L_EcnEleve()->ViderSelection();
        // la suppression a laissé dans l'ensemble les élèves gardés : ils restent sélectionnés
        LongSet gardes{};
        LongSetCopier(eleves, gardes);
        RemplirListeEleves();
        for (uint32_t i = 1; i <= gardes.Nombre; ++i)
            if (const uint32_t p = PositionDeLEleve(gardes[i])) L_EcnEleve()->SelectionnerLigne(int(p));
        LongSetLiberer(gardes);
        // SelectionnerLigne marks rows on screen; this call makes the shared selection follow
        // them.
        ReconstruireSelectionEleves();
    }
    LongSetLiberer(eleves);
}

void ModifierClasseElevesSelectionnes() {
    if (!L_EcnEleve() || SelectionEcnEleve().Nombre() == 0) return;
    int ligne = 0;
    uint32_t classe = 0;
    if (!ChoisirEcnEleve(L_EcnEleve(), ligne, classe) || ligne <= 0) return;
    double d = 0, f = 0;
    AnneeScolaireEleves(d, f);
    // Collects the pupils who can simply be assigned, so that they are handled in one call after
    // the loop. Those with marks are dealt with one at a time inside it.
    LongSet travail{};
    LongSetInitialiser(travail);
    {
        TPositionSauvee garde(TE_EcnEleve());
        for (uint32_t e : SelectionEcnEleve().OrdreSelection()) {
            if (!StockageAllerAuRecord(TE_EcnEleve(), e)) continue;
            const bool notes = NotesEcrans.ANotes(e, d, f);
            // Same rules as ChangerClasseEleveCourant. Marks prevent leaving the class, and the
            // message names the pupil; marks together with an existing class go through
            // ChangerEleveDeClasse, which receives only the class and so relies on the pupil made
            // current above. One refusal does not stop the others.
            if (ligne == 1 && notes) {
                MessageEcnEleve(TexteEcnEleve("EcnEleveLEleve") + " " + EleveCourant().Nom.Texte() + " " +
                        TexteEcnEleve("EcnEleveLEleveNonEnelveDeLaClasse"));
                continue;
            }
            if (ligne != 1 && notes && EleveCompterClasses(d, f) > 0) {
                PersonnesEcrans.ChangerEleveDeClasse(classe);
                continue;
            }
            LongSetAjouter(e, travail);
        }
    }
    // Row 1 of the choice means "no class" and is passed as 0, whatever classe contains.
    AffecterClasseElevesDuTableau(travail, ligne == 1 ? 0 : classe, d, f);
    LongSetLiberer(travail);
    RemplirListeEleves();
    FichierBaseDonnees.MarquerBaseModifiee();
}

bool EnleverEleveDeClasse(uint32_t classe, double debut, double fin) {
    // Concerns the first selected pupil only. The test for marks and the change of class are
    // passed as functions, so EnleverUnEleveDeClasse does not call those screens by name.
    if (SelectionEcnEleve().Nombre() == 0) return false;
    return EnleverUnEleveDeClasse(
        SelectionEcnEleve().Premier(), classe, debut, fin,
        [](uint32_t e, double d, double f) { return NotesEcrans.ANotes(e, d, f); },
        PersonnesEcrans.ChangerEleveDeClasse);
}

bool EnleverUnEleveDeClasse(uint32_t eleve, uint32_t classe, double debut, double fin,
                            const std::function<bool(uint32_t, double, double)>& aDesNotes,
                            const std::function<bool(uint32_t)>& changerDeClasse) {
    double y0 = 0, y1 = 0;
    AnneeScolaireEleves(y0, y1);
    // A bound outside the school year is replaced by the matching bound of the year, each on its
    // own. An interval of 0 to 0 thus becomes the whole year.
    if (debut < y0 || debut > y1) debut = y0;
    if (fin < y0 || fin > y1) fin = y1;
    if (classe == 0 || !StockageAllerAuRecord(TE_EcnEleve(), eleve)) return false;
    // The present class is taken over the whole year, not over the requested interval. It
    // separates the two cases below: leaving the current class, or erasing a stay in another one.
    const uint32_t actuelle = LireClasseEleveEntreDates(eleve, y0, y1);
    if (EleveCompterClasses(debut, fin) == 0) return false;
    std::string nomClasse;
    if (const auto c = LireEnregistrement<Classe>(classe)) nomClasse = c->Nom.Texte();
    // Making the pupil current again is part of the operation, because message boxes and lookups
    // may have moved the table since the start. True is returned only if the placement was really
    // done.
    const auto sortir = [&] {
        StockageAllerAuRecord(TE_EcnEleve(), eleve);
        return AffecterEleveALaClasse(eleve, 0, debut, fin) == ResultatPlacement::Fait;
    };
    if (classe == actuelle) {
        // With marks in the interval, no question is asked here: the decision goes to the
        // change-of-class function, called with class 0.
        if (aDesNotes(eleve, debut, fin)) return changerDeClasse(0);
        std::string nom;
        LireNomPrenomEleveCourant(nom);
        const std::string question =
            TexteEcnEleve("EcnEleveVoulezVousEnlever") + " " + nom + " " + TexteEcnEleve("EcnEleveDeLaClasse") + " " + nomClasse + " ?";
        if (AfficherMessage(true, question, "", gmConfirmation, mbOui | mbNon) != vcl::mrYes) return false;
        return sortir();
    }
    StockageAllerAuRecord(TE_EcnEleve(), eleve);
    // The result is a set of bits, one per kind of event. Marks forbid the removal outright;
    // absences and exclusions only add a warning to the confirmation.
    const uint32_t donnees = EleveEvenementsEntreDates(debut, fin);
    if (donnees & kEvenementsNotes) {
        AfficherMessage(true, TexteEcnEleve("EcnEleveDesNotesOntEteSaisies"), TexteEcnEleve("EcnEleveSuppressionImpossible"), gmInformation,
                        mbOK);
        return false;
    }
    // Each warning is a line of its own. With absences and exclusions the message reads: absences,
    // line break, exclusions, line break, question. With neither, the question stands alone.
    std::string texte;
    if (donnees & kEvenementsAbsences) texte = TexteEcnEleve("EcnEleveLEleveADesAbsencesDansSonAncienneClasse");
    if (donnees & kEvenementsExclusions) texte += (texte.empty() ? "" : "\r\n") + TexteEcnEleve("EcnEleveLEleveADesExclusionsDansSonAncienneClasse");
    if (!texte.empty()) texte += "\r\n";
    std::string suppression = TexteEcnEleve("EcnEleveSuppressionDefinitveEleve");
    // The class name replaces the first %s by plain text replacement, so a percent sign in the
    // name does no harm. A translation without %s is shown unchanged.
    const size_t p = suppression.find("%s");
    if (p != std::string::npos) suppression.replace(p, 2, nomClasse);
    texte += suppression;
    // The accented letters are written as single-byte codes. A hexadecimal escape in C++ takes in
    // all the hexadecimal digits that follow; here l and v come next, which are not digits, so
    // each escape ends where it should.
    if (AfficherMessage(true, texte, "Suppression d'un \xE9l\xE8ve de sa classe", gmConfirmation, mbOui | mbNon) != vcl::mrYes)
        return false;
    return sortir();
}

bool SortirEleveDesGroupesSelectionnes() {
    if (SelectionEcnEleve().Nombre() == 0 || !TE_EcnEleve()) return false;
    double y0 = 0, y1 = 0;
    AnneeScolaireEleves(y0, y1);
    bool reponse = false;
    for (uint32_t groupe : SelectionRessources[kVueRessourceGroupes].OrdreSelection()) {
        // The pupil is made current again at each turn, because removing him from a group may move
        // the table and EleveEstDansGroupe takes no pupil. Groups he does not belong to are passed
        // over; if he is in none, the result is false.
        if (!StockageAllerAuRecord(TE_EcnEleve(), SelectionEcnEleve().Premier())) return reponse;
        if (EleveEstDansGroupe(groupe, y0, y1)) reponse = TFicheChangementGroupe::EnleverEleveDuGroupe(groupe);
    }
    return reponse;
}

namespace {
// Un champ de référence posé sur chaque élève sélectionné ; la sélection ne garde que les changés.
void PoserSurSelection(ChampEleve champ, uint32_t valeur) {
    // The call changes the set it receives, keeping the pupils that were modified. A local copy is
    // passed so that the shared selection remains complete.
    LongSet eleves{};
    LongSetInitialiser(eleves);
    for (uint32_t e : SelectionEcnEleve().OrdreSelection()) LongSetAjouter(e, eleves);
    ModifierChampElevesDuTableau(champ, eleves, valeur);
    LongSetLiberer(eleves);
}
} // namespace

void ModifierRegimeElevesSelectionnes() {
    uint32_t regime = 0;
    // The test on the selection comes first, so the dialog does not open when there is nobody to
    // change.
    if (SelectionEcnEleve().Nombre() == 0 || !DialoguesEcrans.ChoisirRegime(L_EcnEleve(), regime)) return;
    PoserSurSelection(ChampEleve::Regime, regime);
    RemplirListeEleves();
}

void ModifierStatutElevesSelectionnes() {
    if (SelectionEcnEleve().Nombre() == 0 || !ChoisirStatut() || !UniteEnumerations().Table()) return;
    // ChoisirStatut returns its choice as the current record of the enumeration table, so the
    // number is read here, before the rebuild.
    PoserSurSelection(ChampEleve::Statut, StockageNumeroRecordCourant(UniteEnumerations().Table()));
    RemplirListeEleves();
}

void ModifierEntrepriseElevesSelectionnes() {
    uint32_t entreprise = 0;
    if (SelectionEcnEleve().Nombre() == 0 || !DialoguesEcrans.ChoisirEntreprise(L_EcnEleve(), entreprise)) return;
    if (entreprise != 0) PoserSurSelection(ChampEleve::Entreprise, entreprise);
    RemplirListeEleves();
}

void AffecterExamenScolaireElevesSelectionnes() {
    uint32_t examen = 0;
    if (SelectionEcnEleve().Nombre() == 0 || !ResultatsEcrans.SelectionnerSerieBrevet(examen))
        return;
    PoserSurSelection(ChampEleve::ExamenScolaire, examen);
}

bool AffecterResponsablesElevesSelectionnes(QWidget* sur) {
    int ligne = 0;
    uint32_t responsables = 0;
    if (SelectionEcnEleve().Nombre() == 0 || !DialoguesEcrans.ChoisirResponsables(sur, ligne, responsables) || ligne <= 0)
        return false;
    // Row 1 of the list means "none" and is stored as 0. The other rows use the number returned by
    // the dialog.
    if (ligne == 1) responsables = 0;
    // The loop moves the pupil table for each selected pupil; the guard puts it back on return.
    TPositionSauvee garde(TE_EcnEleve());
    for (uint32_t e : SelectionEcnEleve().OrdreSelection())
        if (StockageAllerAuRecord(TE_EcnEleve(), e)) ModifierResponsablesEleve(responsables, true);
    return true;
}

void AfficherPeriodeListeEleves(bool afficher) {
    TFicheListeEleves* f = F();
    // Nothing to do when the period is already in the requested state, which avoids docking it
    // twice or removing it without need.
    if (!f || afficher == f->PeriodeAncree) return;
    if (f->PeriodeAncree) {
        f->PanelPeriode->Hide();
        DialoguesEcrans.RetirerPeriode();
    }
    // The flag records what was really done. If the period was asked for but is not offered, it
    // stays false, and a later request gets past the first test and tries again.
    f->PeriodeAncree = afficher && DialoguesEcrans.PeriodeOfferte();
    if (f->PeriodeAncree) {
        // en liste déroulante pour les bulletins
        DialoguesEcrans.AncrerPeriode(f->PanelPeriode, OngletCourant == 4 ? 1 : 0);
        f->PanelPeriode->Show();
    }
}

void DonnerTexteInfoEleve(int colonne, int ligne, std::string& nom) {
    TFicheListeEleves* f = F();
    if (!f || !TableTriEleves) return;
    TPositionSauvee garde(TE_EcnEleve());
    // The mouse may be over the titles or below the last row. Then neither nom nor the hint is
    // changed.
    if (!AllerALigneEcnEleve(ligne - L_EcnEleve()->Liste->FixedRows() + 1)) return;
    // nom is an output: the caller receives the name of the column under the mouse. The same name
    // chooses the reader below; a column that is not in the chain gives an empty hint.
    nom = L_EcnEleve()->LireNomColonneAffichee(colonne);
    std::string texte;
    double y0 = 0, y1 = 0;
    AnneeScolaireEleves(y0, y1);
    if (nom == "ColEleveNom") texte = EleveCourant().Nom.Texte();
    else if (nom == "ColElevePrenom") texte = EleveCourant().Prenom.Texte();
    else if (nom == "ColEleveOptions") LireColonneEleveOptions(texte);
    else if (nom == "ColEleveLieu") LireColonneEleveLieu(texte);
    else if (nom == "ColEleveGroupes") LireColonneEleveGroupes(texte);
    else if (nom == "ColEleveJeuCoeff") LireColonneEleveJeuCoeff(texte);
    else if (nom == "ColEleveClasse") LireColonneEleveClasse(texte);
    else if (nom == "ColEleveNation") LireColonneEleveNation(texte);
    else if (nom == "ColEleveNoNation") LireColonneEleveNoNation(texte);
    else if (nom == "ColEleveEtbPrece") LireColonneEleveEtbPrece(texte);
    else if (nom == "ColEleveFormation") LireColonneEleveFormation(texte);
    else if (nom == "ColEleveQualite") LireColonneEleveQualite(texte);
    else if (nom == "ColEleveStatut") LireColonneEleveStatut(texte);
    else if (nom == "ColEleveDernForma") LireColonneEleveDernForma(texte);
    else if (nom == "ColEleveDernClasse") LireColonneEleveDernClasse(texte);
    L_EcnEleve()->Liste->SetHint(texte);
}

void TFicheListeEleves::ListeElevesMouseMove(vcl::TShiftState s, int x, int y) {
    AfficherInfoFantomeListeTriee(ListeEleves, s, x, y, DonnerTexteInfoEleve);
}

bool ChoisirClasseDansListe(QWidget* sur, int& ligne, uint32_t& classe) {
    QDialog d(sur ? sur->window() : nullptr);
    d.setObjectName("ChoixClasseEleves");
    d.setWindowTitle(win::ToQString(TexteEcnEleve("TvlConstClasse")));
    auto* l = new QVBoxLayout(&d);
    auto* liste = vcl::Child<QListWidget>(&d, "ListeClasses").Get();
    // Runs parallel to the rows of the list: index 0 is "no class" with the number 0. Whatever is
    // added to the list must be added here as well, otherwise the row chosen would give another
    // class.
    std::vector<uint32_t> numeros{0};
    liste->addItem(win::ToQString(TexteEcnEleve("EcnEleveAucuneClasse")));
    if (TTableStockage* tc = UniteClasses().Table()) {
        TPositionSauvee garde(tc);
        UniteClasses().Parcourir(UniteClasses().Description().IndexNom, [&] {
            // Classes without a name are skipped in the list and in numeros together, so the two
            // stay aligned. Returning false continues the walk.
            if (ClasseCourante().Nom.Longueur > 0) {
                liste->addItem(win::ToQString(ClasseCourante().Nom.Texte()));
                numeros.push_back(StockageNumeroRecordCourant(tc));
            }
            return false;
        });
    }
    l->addWidget(liste);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    boutons->button(QDialogButtonBox::Cancel)->setText(win::ToQString(TexteEcnEleve("TvlConstAnnuler")));
    QObject::connect(boutons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(boutons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    QObject::connect(liste, &QListWidget::itemDoubleClicked, &d, &QDialog::accept);
    l->addWidget(boutons);
    // Validating without a highlighted row counts as a refusal. ligne and classe are not touched
    // in that case.
    if (d.exec() != QDialog::Accepted || liste->currentRow() < 0) return false;
    // ligne counts from 1 and numeros from 0: the third row gives ligne 3 and numeros[2].
    ligne = liste->currentRow() + 1;
    classe = numeros[size_t(liste->currentRow())];
    return true;
}

// ---- La fiche ----------------------------------------------------------------------------------------

TFicheListeEleves::TFicheListeEleves(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheListeEleves");
    PanelFenetreEleves = vcl::Child<TVyxPanel>(this, "PanelFenetreEleves");
    PanelFenetreEleves->SetBevelOuter(TBevelCut::bvNone);
    PanelListeEleves = vcl::Child<TVyxPanel>(PanelFenetreEleves, "PanelListeEleves");
    ListeEleves = vcl::Child<TVyxSortedStringList>(PanelListeEleves, "ListeEleves");
    PanelTitreEleves = vcl::Child<TVyxPanel>(this, "PanelTitreEleves");
    TitreSelectionListeEleves = vcl::Child<TVyxPanel>(PanelTitreEleves, "TitreSelectionListeEleves").Color(vcl::clHighlight);
    TitreSelectionListeEleves->Font().SetStyle(vcl::fsBold);
    TitreSelectionListeEleves->Font().SetColor(vcl::clWhite);
    TitreSelectionListeEleves->SetCaption("0");
    SButtonEditerColonnesEleves = vcl::Child<TVyxSpeedButton>(PanelTitreEleves, "SButtonEditerColonnesEleves");
    SButtonEditerColonnesEleves->Flat = true;
    SButtonEditerColonnesEleves->SetCaption("...");
    TitreListeEleves = vcl::Child<TVyxPanel>(PanelTitreEleves, "TitreListeEleves").Color(vcl::clYellow);
    TitreListeEleves->Font().SetStyle(vcl::fsBold);
    LabelEleves = vcl::Child<vcl::TLabel>(TitreListeEleves, "LabelEleves").Caption(TexteEcnEleve("TvlConstElevesMaj"));
    LabelEleves->Font().SetStyle(vcl::fsBold);
    LabelEleves->Alignment = vcl::TAlignment::taCenter;
    LabelEleves->SetAutoSize(false);
    PanelPeriode = vcl::Child<TVyxPanel>(TitreListeEleves, "PanelPeriode");
    PanelPeriode->Hide();

    auto* l = ListeEleves->Liste;
    // Row 0 carries the titles and row 1 is the creation row, so the first pupil is on grid row 2.
    // EnCreation and the row - FixedRows + 1 conversions rest on this number.
    l->SetFixedRows(2);
    l->SetFixedCols(0);
    l->SetDefaultRowHeight(19);
    l->SetDefaultMinColWidth(0);
    l->SetVyxOptions(AvecMultiSelec);
    l->SetOptions(l->Options() | goColSizing | goColMoving | goThumbTracking);
    l->ShowVyxHint = true;
    ListeEleves->SetNombreTris(2);

    // FormCreate
    SButtonEditerColonnesEleves->Show();
    SButtonEditerColonnesEleves->SetHint(TexteEcnEleve("EcnEleveHintPersonnaliserCol"));
    SButtonEditerColonnesEleves->OnClick = [this](vcl::TObject*) { SButtonEditerColonnesElevesClick(); };

    PanelFenetreEleves->OnPreResize = [this](vcl::TObject*) { PanelFenetreElevesPreResize(); };
    PanelListeEleves->OnPreResize = [this](vcl::TObject*) { PanelListeElevesPreResize(); };
    PanelTitreEleves->OnPreResize = [this](vcl::TObject*) { PanelTitreElevesPreResize(); };
    // The list gives a grid row, which is converted to a display position. Each coordinate leads
    // directly to its pupil, so the same handler serves for the first row and for moving on.
    ListeEleves->SurAccederAuPremier = [](vcl::TObject*, TListCoord c) {
        AllerALigneEcnEleve(c.Y - L_EcnEleve()->Liste->FixedRows() + 1);
        return false;
    };
    ListeEleves->SurAvancer = ListeEleves->SurAccederAuPremier;
    // The position saved here is the one kept by the pupil unit itself, separate from the guards
    // used in the drawing closures.
    ListeEleves->SurSauverPointeurs = [](vcl::TObject*) { UniteEleves().SauverPosition(); };
    ListeEleves->SurRestaurerPointeurs = [](vcl::TObject*) { UniteEleves().RestaurerPosition(); };
    ListeEleves->SurAfficherInfos = [](vcl::TObject*) { AfficherNombreElevesListe(); };
    // From here on, any selection made in the list reaches the rest of the program through
    // ReconstruireSelectionEleves.
    ListeEleves->SurSelection = [](vcl::TObject*) { ReconstruireSelectionEleves(); };
    ListeEleves->SurSuppression = [](vcl::TObject*) { SupprimerElevesSelectionnes(); };
    ListeEleves->SurTrierColonnes = [this](vcl::TObject*, TypeTrisChanges) { ListeElevesSurTrierColonnes(); };
    ListeEleves->SurParseur = [this](vcl::TObject*, const std::string& t) { return ListeElevesSurParseur(t); };
    ListeEleves->SurAccederInfoFantome = [](vcl::TObject*, int, int) {
        std::string t;
        LireNomPrenomEleve(SelectionEcnEleve().Premier(), t);
        return t;
    };
    // les déplacements et les largeurs choisis par l'utilisateur vont au catalogue
    ListeEleves->Liste->OnColumnMoved = [this](vcl::TObject*, int, int) {
        auto* l = ListeEleves->Liste;
        for (int rang = 1; rang <= l->LireNombreColonnes(); ++rang) {
            const int numero = l->LireNumeroColonneOrdre(rang);
            if (numero >= 0) DialoguesEcrans.EcrireOrdreColonneEleves(l->LireNomColonne(numero), uint32_t(rang));
        }
    };
    ListeEleves->Liste->SurTailleColonneChangee = [this](vcl::TObject*, int numero) {
        DialoguesEcrans.EcrireLargeurColonneEleves(ListeEleves->Liste->LireNomColonne(numero), ListeEleves->Liste->LireLargeurColonne(numero));
    };
    ListeEleves->Liste->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState st, int x, int y) { ListeElevesMouseMove(st, x, y); };
    PopupFamilleEleve = vcl::Child<QMenu>(this, "PopupFamilleEleve");
    ListeEleves->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int x, int y) { ListeElevesMouseUp(b, x, y); };
    // The end of an edit forgets the pupil being created before rebuilding the list. If EleveCree
    // kept its value, the next entry on the creation row would update that pupil and create no new
    // one.
    ListeEleves->SurTerminerEdition = [this](TVyxCustomList*) {
        EleveCree = 0;
        RemplirListeEleves();
    };
    ListeEleves->SurTerminerCreation = [this](TVyxCustomList*) {
        EleveCree = 0;
        return true;
    };
}

TFicheListeEleves::~TFicheListeEleves() {
    // The docked period sits in a panel of this form, so it is taken out while that panel still
    // exists.
    if (PeriodeAncree) DialoguesEcrans.RetirerPeriode();
    // Qt clears a QPointer only when the destruction reaches its base classes. Clearing it here
    // keeps F() from returning a form that is already partly destroyed.
    if (gFicheEcnEleve == this) gFicheEcnEleve = nullptr;
}

void TFicheListeEleves::PanelFenetreElevesPreResize() {
    PanelListeEleves->SetBounds(0, 0, PanelFenetreEleves->Width(), PanelFenetreEleves->Height());
}

void TFicheListeEleves::PanelListeElevesPreResize() {
    const int b = 1;
    // One pixel of border on each side, and two more at the bottom: a panel of 200 by 100 gives a
    // list of 198 by 96. The lower limit of 0 avoids negative sizes while the window is very
    // small.
    ListeEleves->SetBounds(b, b, std::max(0, PanelListeEleves->Width() - 2 * b),
                           std::max(0, PanelListeEleves->Height() - 2 * b - 2));
}

void TFicheListeEleves::PanelTitreElevesPreResize() {
    const int b = 1, w = PanelTitreEleves->Width(), h = PanelTitreEleves->Height();
    // The title bar is laid out from left to right: 40 pixels for the selection counter, then the
    // column button, then the title over the rest.
    TitreSelectionListeEleves->SetBounds(b, b, 40, std::max(0, h - 2 * b));
    int gauche = SButtonEditerColonnesEleves->Left();
    // The button gets its 20 pixels on the data and mail tabs, and the title then starts at 61. On
    // other tabs the title starts at the button's own left edge.
    if (OngletDonneesOuCourriers()) {
        SButtonEditerColonnesEleves->SetBounds(b + 40, b, 20, std::max(0, h - 2 * b));
        gauche = b + 60;
    }
    TitreListeEleves->SetBounds(gauche, b, std::max(0, w - gauche - b), std::max(0, h - 2 * b));
    LabelEleves->SetBounds(0, 1, TitreListeEleves->Width(), std::max(0, TitreListeEleves->Height() - 2));
}

void TFicheListeEleves::ListeElevesMouseUp(vcl::TMouseButton b, int x, int y) {
    if (b != vcl::TMouseButton::mbLeft) return;
    TVyxStringList* l = ListeEleves->Liste;
    const TListCoord cellule = l->CelluleSousSouris(x, y);
    // Only the title cell of the family column opens the menu. Grid columns count from 0 and
    // displayed column names from 1, hence the + 1.
    if (cellule.Y != 0 || l->LireNomColonneAffichee(cellule.X + 1) != "ColEleveFamille") return;
    // le menu : "Nouveau" pour qui peut créer une famille, puis les familles des élèves par rang
    RemplirMenuFamilles(PopupFamilleEleve, EstAdministrateurEnModification(), DialoguesEcrans.Familles(kFamilleEleves),
                        [this](int rang) { PopUpFamilleEleveClick(rang); });
    OuvrirMenuFamilles(PopupFamilleEleve, l, cellule.X, 0);
}

void TFicheListeEleves::PopUpFamilleEleveClick(int rang) {
    // Rank 0 is the "new" entry and opens the settings. The other ranks choose a family, and the
    // list is rebuilt only if that succeeds.
    if (rang == 0) {
        AdministrationEcrans.OuvrirParametresGeneraux(8, 2);
        return;
    }
    if (DialoguesEcrans.AllerAFamilleEleves(rang)) RemplirListeEleves();
}

void TFicheListeEleves::SButtonEditerColonnesElevesClick() {
    if (TerminerChampSaisieActif(false)) return;
    DialoguesEcrans.ChoisirColonnes();
}

TFicheListeEleves* FicheListeEleves() { return F(); }

ListeMontree ListeElevesMontree() { return LireListeMontree(F() ? F()->ListeEleves : nullptr); }

void DeclarerColonnesListeEleves() {
    // Declares the columns in groups: names, class and logins on each tab, personal data when D is
    // true, and part of that only outside teacher mode. The later steps depend on it: the sort
    // looks for columns that are present, and the catalogue is applied last, to columns that
    // exist.
    if (!L_EcnEleve()) return;
    L_EcnEleve()->SupprimerColonnes();
    const bool D = OngletDonneesOuCourriers(), prof = ModeEnseignant(), courriers = Courriers();
    // These small functions read the buffer when they are called, so the creation row shows the
    // text typed so far and not the text present at declaration.
    auto tapeNom = [] { return EnregistrementSaisieEleve.Nom.Texte(); };
    auto tapePrenom = [] { return EnregistrementSaisieEleve.Prenom.Texte(); };
    auto tapePrenom2 = [] { return EnregistrementSaisieEleve.Prenom2.Texte(); };
    auto tapePrenom3 = [] { return EnregistrementSaisieEleve.Prenom3.Texte(); };
    Declarer("ColEleveNom", 90, Creation(tapeNom, true), CelluleNomEcnEleve(),
             EditionChamp(&Eleve::Nom, 25, [](const std::string& t) { return ModifierNomEleve(t); }, "EcnEleveDejaDansListe", true),
             courriers ? nullptr : "EcnEleveHintNomEleve");
    Declarer("ColElevePrenom", 90, Creation(tapePrenom, false), CellulePrenom,
             EditionChamp(&Eleve::Prenom, 25, [](const std::string& t) { return ModifierPrenomEleve(t); }, "EcnEleveDejaDansListe",
                          false, &gSaisiePrenomOuverte),
             courriers ? nullptr : "EcnEleveHintPrenomEleve");
    Declarer("ColElevePrenom2", 90, Creation(tapePrenom2, false), CelluleEcnEleve(LireColonneElevePrenom2),
             EditionChamp(&Eleve::Prenom2, 25, Mutateur(ChampEleve::Prenom2), "EcnEleveDejaDansListe"),
             "EcnEleveHintPrenomEleve");
    Declarer("ColElevePrenom3", 90, Creation(tapePrenom3, false), CelluleEcnEleve(LireColonneElevePrenom3),
             EditionChamp(&Eleve::Prenom3, 25, Mutateur(ChampEleve::Prenom3), "EcnEleveDejaDansListe"),
             "EcnEleveHintPrenomEleve");
    Declarer("ColEleveJeuCoeff", 90, Creation(nullptr, false), CelluleEcnEleve(LireColonneEleveJeuCoeff, true), EditionJeuCoefficients(),
             nullptr);
    Declarer("ColEleveClasse", 90, Creation(nullptr, false), DessinerCelluleClasse, Sautee(EditionClasse()), nullptr);
    Declarer("ColEleveLogin", 20, Creation(nullptr, false), CelluleEcnEleve(LireColonneEleveLogin, false, 5), Sautee(EditionLogin()),
             nullptr);
    Declarer("ColEleveMotDePasse", 20, Creation(nullptr, false), CelluleEcnEleve(LireColonneEleveMotDePasse, false, 5),
             Sautee(EditionMotDePasse()), nullptr);
    Declarer("ColEleveLoginENT", 20, Creation(nullptr, false), CelluleEcnEleve(LireColonneEleveLoginENT, false, 5), nullptr, nullptr);
    if (D) {
        auto tapeDate = [] {
            const double d = EnregistrementSaisieEleve.DateNaissance;
            return d > 0 ? DateEnTexteCourt(d) : std::string();
        };
        Declarer("ColEleveNaissance", 90, Creation(tapeDate, false), CelluleEcnEleve(LireColonneEleveNaissance), EditionNaissance(), nullptr);
    }
    if (D && !prof) {
        Declarer("ColEleveLieu", 90, Creation(nullptr, false), CelluleEcnEleve(LireColonneEleveLieu, true), nullptr, nullptr);
        Declarer("ColEleveNation", 90, Creation(nullptr, false), CelluleEcnEleve(LireColonneEleveNation, true), nullptr, nullptr);
    }
    if (D) {
        Declarer("ColEleveSexe", 90, Creation(nullptr, false), CelluleEcnEleve(LireColonneEleveSexe), EditionSexe(), "EcnEleveHintSexe");
        // Returns the writing function for address line i. The index is copied into the closure,
        // because the loop variable is gone by the time the user edits a cell.
        auto adresse = [](int i) {
            return [i](const std::string& t) {
                static const ChampEleve ch[] = {ChampEleve::Adresse1, ChampEleve::Adresse2, ChampEleve::Adresse3,
                                                ChampEleve::Adresse4};
                return ModifierChampEleve(ch[i], t);
            };
        };
        const char* noms[] = {"ColEleveAdresse1", "ColEleveAdresse2", "ColEleveAdresse3", "ColEleveAdresse4"};
        const LecteurEcnEleve lecteurs[] = {LireColonneEleveAdresse1, LireColonneEleveAdresse2, LireColonneEleveAdresse3,
                                    LireColonneEleveAdresse4};
        for (int i = 0; i < 4; ++i) {
            auto tape = [i] { return EnregistrementSaisieEleve.Adresse[i].Texte(); };
            // les quatre lignes d'adresse sont des champs du même tableau : l'édition passe par l'indice
            TEditionColonne edition = [i, adresse](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& t, bool& c) {
                // Follows the same steps as EditionChamp: on the creation row the buffer, cut to
                // 32 characters, then the record if the pupil already exists; on other rows the
                // record directly, with a new try on refusal.
                if (EnCreation(liste, row)) {
                    std::string texte = EnregistrementSaisieEleve.Adresse[i].Texte();
                    c = SaisirTexte(liste, col, row, 32, t, texte, false);
                    if (!c) return;
                    EnregistrementSaisieEleve.Adresse[i].Affecter(texte.substr(0, 32));
                    TPositionSauvee garde(TE_EcnEleve());
                    if (AllerAuCree()) adresse(i)(texte);
                    return;
                }
                TPositionSauvee garde(TE_EcnEleve());
                if (!AllerALigneEcnEleve(row - liste->FixedRows() + 1)) {
                    c = false;
                    return;
                }
                std::string texte = EleveCourant().Adresse[i].Texte();
                c = SaisirTexte(liste, col, row, 32, t, texte);
                if (!c) return;
                if (!adresse(i)(texte)) return Echec(TexteEcnEleve("EcnEleveNEstPasValide"), t, c);
                c = false;
            };
            Declarer(noms[i], 90, Creation(tape, false), CelluleEcnEleve(lecteurs[i]), edition, "EcnEleveHintAdresse");
        }
        Declarer("ColEleveCodePostal", 90, Creation([] { return EnregistrementSaisieEleve.CodePostal.Texte(); }, false),
                 CelluleEcnEleve(LireColonneEleveCodePostal),
                 EditionChamp(&Eleve::CodePostal, 10, Mutateur(ChampEleve::CodePostal), "EcnEleveNEstPasValide"),
                 "EcnEleveHintCodePostal");
        Declarer("ColEleveVille", 90, Creation([] { return EnregistrementSaisieEleve.Ville.Texte(); }, false),
                 CelluleEcnEleve(LireColonneEleveVille),
                 EditionChamp(&Eleve::Ville, 32, Mutateur(ChampEleve::Ville), "EcnEleveNEstPasValide"), "EcnEleveHintVille");
        Declarer("ColElevePays", 90, Creation(nullptr, false), CelluleEcnEleve(LireColonneElevePays), EditionPays(), "EcnEleveHintPays");
        Declarer("ColEleveEmail", 90, Creation(nullptr, false), CelluleEcnEleve(LireColonneEleveEmail),
                 HorsCreation(EditionChamp(&Eleve::Email, 60, Mutateur(ChampEleve::Email), "EcnEleveNEstPasValide")),
                 "EcnEleveHintEmail");
        Declarer("ColELeveTelPort", 90, Creation(nullptr, false), CelluleEcnEleve(LireColonneEleveTelPort),
                 HorsCreation(EditionChamp(&Eleve::Portable, 20, Mutateur(ChampEleve::TelPortable), "EcnEleveNEstPasValide")),
                 "EcnEleveHintTelPort");
        Declarer("ColEleveSmsAutorise", 90, Creation(nullptr, false), CelluleCase(&Eleve::SmsAutorise, PortableVide),
                 EditionCase(&Eleve::SmsAutorise, PortableVide, ChampEleve::SMSAutorise), "EcnEleveHintSmsAutorise");
        Declarer("ColEleveEmailAutorise", 90, Creation(nullptr, false), CelluleCase(&Eleve::EmailAutorise, EmailVide),
                 EditionCase(&Eleve::EmailAutorise, EmailVide, ChampEleve::EmailAutorise), "EcnEleveHintEmailAutorise");
    }
    if (D && !prof) {
        Declarer("ColEleveMajeur", 90, Creation(nullptr, false), CelluleEcnEleve(LireColonneEleveMajeur, true), nullptr,
                 "EcnEleveIndiqueMajeur");
        Declarer("ColEleveNoNation", 90, Creation(nullptr, false), DessinerCelluleNumeroNational, EditionNumeroNational(),
                 courriers ? "EcnEleveHintNumNationalEleveCourrier" : "EcnEleveHintNumNationalEleve");
        // Declared without Declarer because its title is special: it shows the current family and
        // opens the menu handled by ListeElevesMouseUp.
        if (OngletCourant == 1)
            L_EcnEleve()->AjouterColonne("ColEleveFamille", 20, DessinerTitreColonneFamille, Creation(nullptr, false),
                                CelluleEcnEleve(LireColonneEleveFamille, false, 5), SaisirCelluleColonneFamille(), TexteEcnEleve("EcnEleveHintFamille"));
        Declarer("ColEleveDateEntree", 90, Creation(nullptr, false), CelluleEcnEleve(LireColonneEleveDateEntree, true), nullptr,
                 "EcnEleveHintDateEntreeEleve");
        Declarer("ColEleveDateSortie", 90, Creation(nullptr, false), CelluleEcnEleve(LireColonneEleveDateSortie, true), nullptr,
                 "EcnEleveHintDateSortieEleve");
        Declarer("ColEleveEtbPrece", 90, Creation(nullptr, false), CelluleEcnEleve(LireColonneEleveEtbPrece, true), nullptr,
                 "EcnEleveHintDernEtabEleve");
        Declarer("ColEleveDernEtb", 90, Creation(nullptr, false), CelluleEcnEleve(LireColonneEleveDernEtb, true), nullptr, nullptr);
    }
    if (D) Declarer("ColEleveFormation", 90, Creation(nullptr, false), CelluleEcnEleve(LireColonneEleveFormation, true), nullptr, nullptr);
    if (D && !prof) {
        Declarer("ColEleveRedoubl", 90, Creation(nullptr, false), CelluleEcnEleve(LireColonneEleveRedoubl, true), nullptr,
                 "EcnEleveIndiqueRedoublant");
        Declarer("ColEleveOptions", 90, Creation(nullptr, false), CelluleEcnEleve(LireColonneEleveOptions, true), nullptr, nullptr);
        const LecteurEcnEleve options[] = {LireColonneEleveOption1, LireColonneEleveOption2, LireColonneEleveOption3,
                                   LireColonneEleveOption4, LireColonneEleveOption5, LireColonneEleveOption6};
        for (int i = 0; i < 6; ++i)
            Declarer("ColEleveOption" + std::to_string(i + 1), 90, Creation(nullptr, false), CelluleEcnEleve(options[i], true), nullptr,
                     nullptr);
        Declarer("ColEleveEntreprise", 90, Creation(nullptr, false), CelluleEcnEleve(LireColonneEleveEntreprise), EditionEntreprise(),
                 nullptr);
        Declarer("ColEleveGroupes", 90, Creation(nullptr, false), CelluleEcnEleve(LireColonneEleveGroupes, true), nullptr, nullptr);
        Declarer("ColEleveQualite", 90, Creation(nullptr, false), CelluleEcnEleve(LireColonneEleveQualite), EditionRegime(), nullptr);
        Declarer("ColEleveStatut", 90, Creation(nullptr, false), CelluleEcnEleve(LireColonneEleveStatut), EditionStatut(), nullptr);
        Declarer("ColEleveExamenScolaire", 90, Creation(nullptr, false), CelluleEcnEleve(LireColonneEleveExamenScolaire), EditionExamen(),
                 nullptr);
    }
    if (D) {
        Declarer("ColEleveDernForma", 90, Creation(nullptr, false), CelluleEcnEleve(LireColonneEleveDernForma, true), nullptr, nullptr);
        Declarer("ColEleveDernClasse", 90, Creation(nullptr, false), CelluleEcnEleve(LireColonneEleveDernClasse, true), nullptr, nullptr);
    }
    Declarer("ColEleveCertifSecurite", 90, Creation(nullptr, false), CelluleNiveau(LireColonneEleveCertifSecurite),
             EditionNiveau(true), "EcnEleveHintCertifSecurite");
    Declarer("ColEleveBrevetInfoInternet", 90, Creation(nullptr, false), CelluleNiveau(LireColonneEleveBrevetInfoInternet),
             EditionNiveau(false), "EcnEleveHintB2I");
    Declarer("ColEleveAFPS", 90, Creation(nullptr, false), DessinerCaseAFPS, EditionAFPS(), "EcnEleveHintAFPS");

    L_EcnEleve()->DeplacerColonneNommee("ColEleveNom", 1);
    // A sort column remembered from another tab may not be declared here. The list then sorts by
    // last name, and by first name for the second level.
    auto present = [](const std::string& nom) { return L_EcnEleve()->LireNumeroColonne(nom) >= 0; };
    if (D) {
        L_EcnEleve()->SetNombreTris(2);
        L_EcnEleve()->DefinirLibelleTri(1, TexteEcnEleve("TvlConstTri1"));
        L_EcnEleve()->DefinirLibelleTri(2, TexteEcnEleve("TvlConstTri2"));
        L_EcnEleve()->DefinirColonneTri(1, present(ColonnesTriEleves[0]) ? ColonnesTriEleves[0] : "ColEleveNom");
        L_EcnEleve()->DefinirColonneTri(2, present(ColonnesTriEleves[1]) ? ColonnesTriEleves[1] : "ColElevePrenom");
    } else {
        L_EcnEleve()->SetNombreTris(1);
        L_EcnEleve()->DefinirLibelleTri(1, TexteEcnEleve("TvlConstTri"));
        L_EcnEleve()->DefinirColonneTri(1, present(ColonnesTriEleves[0]) ? ColonnesTriEleves[0] : "ColEleveNom");
    }
    // Editing needs the right and tab 1 together. Deletion depends on it as well, since
    // SupprimerElevesSelectionnes tests whether the list is editable.
    if ((EstAdministrateurEnModification() || AutoriseModifFicheEleve()) && OngletCourant == 1)
        ConfigurerListeRessourceModifiable(L_EcnEleve()->Liste);
    else
        ConfigurerListeRessourceConsultation(L_EcnEleve()->Liste);
    L_EcnEleve()->Liste->ShowVyxHint = D;
    AutoriserColonneEntrepriseEleve();
    const bool ent = AdministrationEcrans.ActiviteENT();
    // The mask 3 covers the two bits AppliquerColonnesListeEleves reads as "may be shown" and "is
    // shown", so the column appears or disappears with the activity. This must come before the
    // catalogue is applied, just below, to take effect at once.
    for (uint8_t genre : {uint8_t(8), uint8_t(9)})
        DialoguesEcrans.ModifierDrapeaux(genre, "ColEleveLoginENT", ent, 3);
    AppliquerColonnesListeEleves();
}

void AutoriserColonneEntrepriseEleve() {
    // Changes the same two bits, 1 and 2, in the catalogue. The column itself follows when
    // AppliquerColonnesListeEleves reads the flags.
    DialoguesEcrans.ModifierDrapeaux(8, "ColEleveEntreprise", AdministrationEcrans.ActiviteEntreprises(), 3);
}

void AppliquerColonnesListeEleves() {
    if (!L_EcnEleve()) return;
    const auto catalogue = DialoguesPersonnes.LignesCatalogueEleves();
    if (!catalogue) return;
    auto* l = L_EcnEleve()->Liste;
    // isHidden() tells whether the list itself was hidden, while isVisible() would also be false
    // because a parent is hidden, which is the case during ActiverVueEleves. With isVisible() the
    // list would stay hidden afterwards.
    const bool visible = !L_EcnEleve()->isHidden();
    L_EcnEleve()->hide();
    // Emptied before refilling, so a label that has left the catalogue gives way to the translated
    // title again.
    gLibellesCatalogue.clear();
    for (const ColonneCatalogueEleves& c : *catalogue) {
        // The catalogue also knows columns that this tab or this user does not have; they are
        // skipped before any setting is applied.
        if (l->LireNumeroColonne(c.Nom) < 0) continue;
        gLibellesCatalogue[c.Nom] = DialoguesEcrans.LibellesColonneEleves(c.Nom);
        l->EcrireLargeurColonneNommee(c.Nom, c.Largeur);
        l->DeplacerColonneNommee(c.Nom, int(c.Ordre));
        // Three bits of one value: 1 allows the column to be shown, 2 shows it, 4 makes it
        // editable. A value of 5 thus gives a column that is allowed and editable but hidden for
        // now.
        l->DefinirColonneNommeeAffichable(c.Nom, c.Drapeaux & 1);
        l->AfficherColonneNommee(c.Nom, c.Drapeaux & 2);
        l->DefinirColonneNommeeEditable(c.Nom, c.Drapeaux & 4);
    }
    // le jeu de coefficients se voit toujours à côté des services : l'onglet des services, ou l'écran
    // des données des élèves sur sa sous-vue des services
    const bool services = OngletCourant == 2 || (OngletCourant == 1 && SousVueDonneeEleveCourante == kSousVueServices);
    if (VueRessourceCourante == kVueRessourceEleves && services && l->LireNumeroColonne("ColEleveJeuCoeff") >= 0)
        l->AfficherColonneNommee("ColEleveJeuCoeff", true);
    L_EcnEleve()->setVisible(visible);
}

void AjusterColonnesListeEleves() {
    if (!L_EcnEleve() || VueRessourceCourante != kVueRessourceEleves) return;
    static constexpr int kGrandes[6] = {8, 8, 8, 9, 10, 10}, kPetites[6] = {6, 7, 7, 7, 8, 8};
    // The width class selects a font size and is held between 1 and 6, because it indexes arrays
    // of six. Without a known layout, class 4 is used: 9 points with large fonts, 7 otherwise.
    const int classe = std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4, 1, 6);
    auto* l = L_EcnEleve()->Liste;
    const bool visible = !L_EcnEleve()->isHidden();
    L_EcnEleve()->hide();
    const int taille = (GrandesPolices ? kGrandes : kPetites)[classe - 1];
    QFont f = l->font();
    f.setPointSize(taille);
    // The size is set on the widget and on its canvas: the cells and titles are drawn and measured
    // with the canvas font, which does not follow the widget's by itself.
    l->setFont(f);
    l->Canvas().Font.SetSize(taille);
    // The catalogue widths are applied again to the displayed columns, after the font has changed.
    if (const auto catalogue = DialoguesPersonnes.LignesCatalogueEleves())
        for (const ColonneCatalogueEleves& c : *catalogue)
            if (l->EstColonneNommeeAffichee(c.Nom)) l->EcrireLargeurColonneNommee(c.Nom, c.Largeur);
    L_EcnEleve()->setVisible(visible);
}

void AutoriserSuppressionListeEleves(bool autoriser) {
    if (!EstAdministrateurEnModification() || !TableTriEleves || !L_EcnEleve()) return;
    auto* l = L_EcnEleve()->Liste;
    // Adds or removes one option and leaves the others as they are. The cast brings the inverted
    // mask back to the option type, because ~ on a small integer type yields an int.
    l->SetVyxOptions(autoriser ? l->VyxOptions() | AvecSuppression : l->VyxOptions() & TVyxOptions(~AvecSuppression));
}

void ActiverVueEleves(QWidget* hote, bool periode) {
    TFicheListeEleves* f = F();
    if (!f || !hote) return;
    // The panels are hidden while columns are declared and parents change, so the intermediate
    // states are not seen. The list is not filled here: its rows come from RemplirListeEleves,
    // which is registered as the refresh function of this view.
    f->PanelTitreEleves->Hide();
    f->PanelFenetreEleves->Hide();
    DeclarerColonnesListeEleves();
    const uint32_t couleur = CouleurOngletCourant();
    // A tab colour of 0 means that none is set, and yellow is used. The text is black on all
    // colours except 0xFF0000, where it is white.
    f->TitreListeEleves->SetColor(couleur ? couleur : vcl::clYellow);
    f->LabelEleves->Font().SetColor(couleur == 0xFF0000 ? vcl::clWhite : vcl::clBlack);
    // Qt hides a widget when its parent changes, even if it was visible. The calls to Show() after
    // this are therefore necessary.
    f->PanelTitreEleves->setParent(hote);
    f->PanelFenetreEleves->setParent(hote);
    AfficherPeriodeListeEleves(periode);
    f->PanelTitreEleves->Show();
    f->PanelFenetreEleves->Show();
    // Connects the shared selection to this list, so that other code can reach the list and ask
    // for it to be rebuilt.
    SelectionEcnEleve().Liste = f->ListeEleves;
    SelectionEcnEleve().Actualiser = RemplirListeEleves;
    DimensionnerListeEleves();
}

void DesactiverVueEleves() {
    TFicheListeEleves* f = F();
    if (!f) return;
    AfficherPeriodeListeEleves(false);
    f->PanelTitreEleves->Hide();
    f->PanelFenetreEleves->Hide();
    // The panels return to the form. If they stayed in the host, Qt would destroy them together
    // with it, and the form's pointers would refer to deleted objects.
    f->PanelTitreEleves->setParent(f);
    f->PanelFenetreEleves->setParent(f);
    // The rows go, but the shared selection stays. SauverSelectionEleves falls back on it as long
    // as there is no table.
    LibererTableTriEleves(TableTriEleves);
}

void DimensionnerListeEleves() {
    TFicheListeEleves* f = F();
    // When the panels are still in the form itself, the view is not active and there is no host to
    // fit into.
    if (!f || !f->PanelFenetreEleves->parentWidget() || f->PanelFenetreEleves->parentWidget() == f) return;
    QWidget* hote = f->PanelFenetreEleves->parentWidget();
    const int W = hote->width(), H = hote->height();
    // Fonts and column widths come first, because the total width computed below depends on them.
    AjusterColonnesListeEleves();
    f->PanelTitreEleves->SetBounds(5, 5, std::max(0, W - 10), 20);
    if (f->PeriodeAncree) DialoguesEcrans.DisposerPeriode(true);
    const int total = L_EcnEleve()->CalculerLargeurTotale();
    const int maxi = DispositionFenetrePrincipale && DispositionFenetrePrincipale->LargeurListeMax > 0
                         ? DispositionFenetrePrincipale->LargeurListeMax
                         : W - 10;
    const int d = std::min(maxi, total);
    const int ascenseur = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->LargeurAscenseur : 20;
    // The list is as wide as its columns plus the scroll bar, within the host. With W 400, H 600,
    // columns of 270, no maximum width and a scroll bar of 20, d is 270 and the panel is 290 by
    // 565, placed at 5, 30. Without any visible column, the width is 0.
    if (d > 0)
        f->PanelFenetreEleves->SetBounds(5, 30, std::min(W - 10, d + std::max(ascenseur, 20)), std::max(0, H - 35));
    else
        f->PanelFenetreEleves->SetBounds(0, 0, 0, H);
    // The layouts are run from the outside in: the list panel takes its size from the window
    // panel, and the list takes its size from the list panel.
    f->PanelTitreElevesPreResize();
    f->PanelFenetreElevesPreResize();
    f->PanelListeElevesPreResize();
    AfficherNombreElevesListe();
}

void InscrireListeEleves() {
    // Nothing is shown or filled at this point: the function hands callbacks to the registry. The
    // form is created later, by the initialisation callback, so each callback has to cope with its
    // absence.
    TRegistreCoquille& r = RegistreCoquille();
    TVueCoquille v;
    v.Activer = [](QWidget* hote, int32_t argument) { ActiverVueEleves(hote, argument != 0); };
    v.Desactiver = [] { DesactiverVueEleves(); };
    v.Actualiser = [](int32_t) { RemplirListeEleves(); };
    v.Redimensionner = [] { DimensionnerListeEleves(); };
    v.MemoriserSelection = [](LongSet& s) { SauverSelectionEleves(s); };
    // The registry passes a constant set, while RestaurerSelectionEleves frees the one it
    // receives. The copy keeps the caller's set intact.
    v.RestaurerSelection = [](const LongSet& s) {
        LongSet copie{};
        LongSetCopier(s, copie);
        RestaurerSelectionEleves(copie);
    };
    r.AjouterVueRessource(kVueRessourceEleves, v);
    r.AjouterInitialisationVues([] {
        // A former form is destroyed first, so that a second initialisation does not leave two of
        // them. The new form has no parent, and FinaliserListeEleves is what deletes it.
        FinaliserListeEleves();
        gFicheEcnEleve = new TFicheListeEleves();
        ElevesInitialiserEnregistrement(EnregistrementSaisieEleve);
    });
    r.AjouterFermetureVues([] { FinaliserListeEleves(); });
    // Shared condition of the commands: the pupil view is in front and at least one pupil is
    // selected. It is evaluated at each request, not at registration.
    auto active = [] { return VueRessourceCourante == kVueRessourceEleves && SelectionEcnEleve().Nombre() > 0; };
    TCommandeCoquille c;
    c.Id = "CmdModifierClasseElevesSelectionnes";
    c.Libelle = "EcnEleveCmdModifierClasse";
    c.Menu = kMenuEleves;
    c.Executer = [](int32_t) { ModifierClasseElevesSelectionnes(); };
    c.Active = active;
    r.AjouterCommande(c);
    struct Cmd {
        const char* id;
        const char* libelle;
        void (*executer)();
    };
    for (const Cmd& m : {Cmd{"CmdModifierRegimeElevesSelectionnes", "EcnEleveCmdModifierRegime", ModifierRegimeElevesSelectionnes},
                         Cmd{"CmdModifierStatutElevesSelectionnes", "EcnEleveCmdModifierStatut", ModifierStatutElevesSelectionnes},
                         Cmd{"CmdModifierEntrepriseElevesSelectionnes", "EcnEleveCmdModifierEntreprise",
                             ModifierEntrepriseElevesSelectionnes},
                         Cmd{"CmdAffecterExamenScolaireAEleve", "EcnEleveCmdAffecterExamen", AffecterExamenScolaireElevesSelectionnes},
                         Cmd{"CmdAffecterResponsables", "EcnEleveCmdAffecterResponsables",
                             [] { AffecterResponsablesElevesSelectionnes(L_EcnEleve()); }}}) {
        TCommandeCoquille k;
        k.Id = m.id;
        k.Libelle = m.libelle;
        k.Menu = kMenuEleves;
        // The pointer is copied out because m refers to an element of the temporary list of this
        // loop. A closure that captured m by reference would be used long after that list had
        // gone.
        const auto executer = m.executer;
        k.Executer = [executer](int32_t) { executer(); };
        k.Active = active;
        // sans les examens scolaires, pas de série à choisir
        if (k.Id == "CmdAffecterExamenScolaireAEleve")
            k.Active = [active] { return active() && ResultatsEcrans.SerieBrevetOfferte(); };
        // les entreprises se saisissent dans la fiche de l'élève : sans aucune, rien à choisir
        if (k.Id == "CmdModifierEntrepriseElevesSelectionnes")
            k.Active = [active] { return active() && UniteEntreprises().Table() && UniteEntreprises().Compter() > 0; };
        r.AjouterCommande(k);
    }
    // Selecting everything does not require an existing selection, so this responder tests the
    // view alone. Deletion uses the full condition.
    r.AjouterRepondeur("CmdToutSelectionner", {"ListeEleves", [] { return VueRessourceCourante == kVueRessourceEleves; },
                                               [](int32_t) { SelectionnerTousLesEleves(); }});
    r.AjouterRepondeur("CmdSupprimerSelection", {"ListeEleves", active, [](int32_t) { SupprimerElevesSelectionnes(); }});
    // les questions des tables de référence (la suppression d'élèves entre autres) passent par les
    // boîtes de message
    PersonnesDonnees.AfficherMessage = [](const std::string& texte, bool question) {
        return AfficherMessage(true, texte, "", 0, question ? uint8_t(mbOui | mbNon) : uint8_t(mbOK));
    };
    PersonnesDonnees.SelectionEleves = [] { return SelectionEcnEleve().OrdreSelection(); };
    PersonnesDonnees.ActualiserListeEleves = [] { RemplirListeEleves(); };
    // les colonnes gardées par les fichiers annexes d'une base ancienne
    PersonnesDonnees.AppliquerColonnesListeEleves = AppliquerColonnesListeEleves;
}

void FinaliserListeEleves() {
    // Can be called when nothing exists, as at the first initialisation: both steps test for null.
    // The destructor already clears the pointer, and the last line leaves the same state when
    // there was no form.
    LibererTableTriEleves(TableTriEleves);
    if (gFicheEcnEleve) delete gFicheEcnEleve.data();
    gFicheEcnEleve = nullptr;
}

} // namespace tvl
