/*
 * Runs the absence grid of the school-life page: a week selector, a list of pupils, an hour grid
 * for entry and the lists of events beneath it. The constructor builds the widget tree, FormCreate
 * fills it from the saved state, and Actualiser recomputes everything shown for the chosen pupils
 * and weeks. Choices flow one way: a handler writes the shared selection (VieScolaire.Semaines,
 * SelectionRessources, etatGrilleAbsRet), then asks for a refresh that reads it back. The anchor
 * at the end ties the form's life to the page that hosts PanelFond, and InitialiserGrilleAbsRet
 * must have registered the mode and the glyphs before the screen is first shown.
 */
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

#include "controls/AdministrationPourEcrans.h"
#include "lessons/ChoixSemainesAnnee.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "lessons/TvlGrille.h"
#include "controls/VieScolairePourEcrans.h"
#include "dialogs/PanelEleves.h"
#include "marks/fiche/EcnAffichagePhoto.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnResponsablesEleve.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/absence/PagesAbsence.h"
#include "schoollife/pupil/EvenementsEleve.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

namespace {

// State kept outside the form, so the contacts tab, the entry kind, the class or group choice and
// the totals list's visibility survive the form being destroyed and built again. The anchor holds
// the address of its Affiche field, so the structure is reset by assignment and must stay at this
// address.
EtatGrilleAbsRet etatGrilleAbsRet;
TFicheGrilleAbsRet* ficheGrilleAbsRet = nullptr;
// The width left to the grid part follows the main window's width class; 400 before any is known.
int classeLargeurGrilleAbsRet = 0;

// VCL colours are written blue, green, red: here blue is FF, green 66 and red 99.
constexpr vcl::TColor kCouleurTitreGrilleAbsRet = 0xFF6699;
// Indexes into EmplacementsPhoto. The docked and the full-screen views each have their own slot,
// so the photo can be shown in one and hidden in the other.
constexpr int kEmplacementPhotoGrilleAbsRet = 5, kEmplacementPhotoPleinEcranGrilleAbsRet = 6;

std::string TexteGrilleAbsRet(const char* cle) { return TraduireCle(cle); }

// The two glyphs of the full-screen button: four corners pointing out, or in.
QImage DessinerGlyphePleinEcran(bool agrandir) {
    QImage img(16, 16, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is drawn on it.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    const int a = agrandir ? 2 : 5, b = agrandir ? 6 : 2;
    for (int sx : {0, 1})
        for (int sy : {0, 1}) {
            // Mirrors one corner into the four by the signs of sx and sy. When enlarging, a is 2
            // and b is 6: the top-left corner sits at (2,2) with strokes to (8,2) and (2,8), and
            // the bottom-right one at (13,13) with strokes to (7,13) and (13,7). Otherwise a small
            // corner at (5,5) runs to (7,5) and (5,7).
            const int x = sx ? 15 - a : a, y = sy ? 15 - a : a;
            const int dx = sx ? -b : b, dy = sy ? -b : b;
            p.drawLine(x, y, x + dx, y);
            p.drawLine(x, y, x, y + dy);
        }
    return img;
}

// The tick of the lists' settled column, on white (white is its transparent colour).
QImage DessinerCoche() {
    QImage img(12, 12, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 128, 0), 2));
    p.drawLine(2, 6, 5, 9);
    p.drawLine(5, 9, 10, 2);
    return img;
}

// Gives the shown pupil when exactly one is on the grid, and 0 both for none and for several.
// Callers pass that 0 on as "no pupil" to the contacts, the timetable and the photo.
uint32_t EleveUniqueGrilleAbsRet() {
    const std::vector<uint32_t>& eleves = ElevesGrilleAbsence();
    return eleves.size() == 1 ? eleves.front() : 0;
}

// Entry on the grid for this user: never in consultation; a teacher by his profile, anyone else by
// the absence-entry right.
bool SaisieAbsencesPermiseGrilleAbsRet() {
    if (AdministrationEcrans.AccesConsultation()) return false;
    if (ProfesseurConnecte != 0) return AutorisationProfSaisirAbsences(ProfesseurConnecte) != 0;
    return AdministrationEcrans.AutoriseSaisieAbsences();
}


} // namespace

EtatGrilleAbsRet& EtatAbsRet() { return etatGrilleAbsRet; }

// One set, returned by reference: the VieScolaireDonnees.FiltreClasses hook hands out the same
// object that AppliquerComboClassesOuGroupes reads. A copy would separate the two. It is emptied
// at initialisation and at finalisation.
LongSet& FiltreClassesGrilleAbsRet() {
    static LongSet filtre{};
    return filtre;
}

// Lists the pupils of the left-hand list, which can be more than those shown on the grid. The walk
// moves the table's current record, so the position guard is taken first. Without the table the
// result is empty.
std::vector<uint32_t> ElevesDeLaSelectionGrilleAbsRet() {
    std::vector<uint32_t> eleves;
    TTableStockage* t = TableLignesEleves;
    if (!t) return eleves;
    TPositionSauvee garde(t);
    for (bool suite = StockageAllerAuPremier(t, 0); suite; suite = StockageAllerAuSuivant(t, 0)) eleves.push_back(LigneEl().NumeroEleve);
    return eleves;
}

// ---------------------------------------------------------------- the form's controls

TFicheGrilleAbsRet::TFicheGrilleAbsRet(QWidget* owner) : vcl::TForm(owner) {
    // The constructor creates and wires controls without loading data. Captions, saved choices and
    // the hour grid itself come with FormCreate, which the anchor calls once the object exists.
    setObjectName("FicheGrilleAbsRet");
    SetBorderStyle(vcl::TFormBorderStyle::bsNone);
    auto panneau = [](QWidget* parent, const char* nom, vcl::TAlign a) {
        TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
        p->SetBevelOuter(TBevelCut::bvNone);
        p->SetAlign(a);
        return p;
    };
    PanelFond = panneau(this, "PanelFond", vcl::TAlign::alClient);
    // the panels' resize events come before the new size: the layout follows it afterwards
    PanelFond->OnPostResize = [this](vcl::TObject*) { PanelGrilleAbsencesPreResize(); };
    PanelTitre = panneau(PanelFond, "PanelTitre", vcl::TAlign::alTop);
    PanelTitre->SetBounds(0, 0, 800, 24);
    PanelTitre->SetAlignment(vcl::TAlignment::taLeftJustify);
    PanelTitre->Font().SetName("Arial");
    PanelTitre->Font().SetStyle(vcl::fsBold);
    PanelTitre->Font().SetColor(vcl::clWhite);
    PanelMessage = panneau(PanelTitre, "PanelMessage", vcl::TAlign::alRight);
    PanelMessage->SetBounds(600, 0, 200, 24);
    PanelMessage->Font().SetColor(vcl::clRed);
    PanelMessage->Hide();
    PanelFondListeEleves = panneau(PanelFond, "PanelFondListeEleves", vcl::TAlign::alLeft);
    PanelFondListeEleves->SetBounds(0, 24, 200, 500);
    PanelComboSurListe = panneau(PanelFondListeEleves, "PanelComboSurListe", vcl::TAlign::alTop);
    PanelComboSurListe->SetBounds(0, 0, 200, 48);
    PanelListeEleves = panneau(PanelFondListeEleves, "PanelListeEleves", vcl::TAlign::alClient);
    PanelCombos = panneau(PanelComboSurListe, "PanelCombos", vcl::TAlign::alClient);
    CBChoixGroupeClasse = vcl::Child<QComboBox>(PanelCombos, "CBChoixGroupeClasse");
    CBChoixGroupeClasse->setGeometry(0, 1, 150, 22);
    ComboClasses = vcl::Child<QComboBox>(PanelCombos, "ComboClasses");
    ComboClasses->setGeometry(0, 24, 150, 22);
    PanelGrilleAbsences = panneau(PanelFond, "PanelGrilleAbsences", vcl::TAlign::alClient);
    PanelTitreGrille = panneau(PanelGrilleAbsences, "PanelTitreGrille", vcl::TAlign::alTop);
    PanelTitreGrille->SetBounds(0, 0, 600, 20);
    PanelTitreGrille->SetColor(vcl::clWhite);
    PanelTitreGrille->OnPostResize = [this](vcl::TObject*) { PanelTitreGrillePreResize(); };
    LabelTitreGrille = vcl::Child<vcl::TLabel>(PanelTitreGrille, "LabelTitreGrille");
    LabelTitreGrille->SetAutoSize(true);
    LabelTitreGrille->Font().SetName("Arial");
    LabelTitreGrille->Font().SetStyle(vcl::fsBold);
    ComboBoxSelection = vcl::Child<QComboBox>(PanelTitreGrille, "ComboBoxSelection");
    ComboBoxSelection->hide();
    PanelGrille = panneau(PanelGrilleAbsences, "PanelGrille", vcl::TAlign::alTop);
    PanelGrille->SetBounds(0, 20, 600, 360);
    PanelGrille->OnPostResize = [this](vcl::TObject*) { PanelGrillePreResize(); };
    ObjetDomaineAbsRet = vcl::Child<TObjetDomaine>(PanelGrille, "ObjetDomaineAbsRet");
    ObjetDomaineAbsRet->SetBounds(0, 0, 600, 36);
    ObjetDomaineAbsRet->SetAlign(vcl::TAlign::alTop);
    PanelOutils = panneau(PanelGrille, "PanelOutils", vcl::TAlign::alTop);
    PanelOutils->SetBounds(0, 36, 600, 58);
    BoxSaisieMotifs = vcl::Child<QGroupBox>(PanelOutils, "BoxSaisieMotifs");
    BoxSaisieMotifs->setGeometry(0, 0, 360, 56);
    const char* radios[] = {"RBAbsence", "RBRetard", "RBExclusion", "RBInfirmerie"};
    QRadioButton** champs[] = {&RBAbsence, &RBRetard, &RBExclusion, &RBInfirmerie};
    for (int k = 0; k < 4; ++k) {
        QRadioButton* rb = vcl::Child<QRadioButton>(BoxSaisieMotifs, radios[k]);
        // The tag numbers the four kinds in the order that FormCreate uses when it indexes its own
        // array by GenreSaisie, so the two arrays must stay in step.
        rb->setProperty("Tag", k);
        // Steps of 86 pixels for buttons 84 wide: the last one starts at 6 + 258 = 264 and ends at
        // 348, inside the box of 360.
        rb->setGeometry(6 + 86 * k, 16, 84, 18);
        QObject::connect(rb, &QRadioButton::clicked, this, [this, rb] { RBChoixDeSaisieClick(rb); });
        *champs[k] = rb;
    }
    ComboMotifsAbsence = vcl::Child<QComboBox>(BoxSaisieMotifs, "ComboMotifsAbsence");
    ComboMotifsAbsence->setGeometry(6, 34, 348, 20);
    // Fills TabContacts and TabResponsables by reference, so it has to come before the two panels
    // that take them as parents.
    PageNumeros = CreerOngletsNumerosAbsRet(PanelOutils, TabContacts, TabResponsables);
    PageNumeros->setGeometry(362, 0, 200, 56);
    PanelFondContacts = panneau(TabContacts, "PanelFondContacts", vcl::TAlign::alClient);
    PanelFondResponsables = panneau(TabResponsables, "PanelFondResponsables", vcl::TAlign::alClient);
    QObject::connect(PageNumeros, &QTabWidget::currentChanged, this, [this](int) { PageNumerosChange(); });
    PanelBtnPleinEcrant = panneau(PanelOutils, "PanelBtnPleinEcrant", vcl::TAlign::alNone);
    PanelBtnPleinEcrant->SetBounds(566, 2, 26, 24);
    BtnPleinEcran = vcl::Child<TVyxSpeedButton>(PanelBtnPleinEcrant, "BtnPleinEcran");
    BtnPleinEcran->SetBounds(2, 0, 24, 22);
    BtnPleinEcran->GroupIndex = 1;
    // A speed button alone in its group would stay down once pressed; allowing all up lets a
    // second click release it, which makes it a toggle. The totals button below works the same
    // way.
    BtnPleinEcran->SetAllowAllUp(true);
    BtnPleinEcran->OnClick = [this](vcl::TObject*) { BtnPleinEcranClick(); };
    BtnPhoto = vcl::Child<QToolButton>(PanelOutils, "BtnPhoto");
    BtnPhoto->setCheckable(true);
    BtnPhoto->setGeometry(568, 28, 22, 22);
    QObject::connect(BtnPhoto, &QToolButton::clicked, this, [this] { BtnPhotoClick(); });
    BtnAfficherListeTotalite = vcl::Child<TVyxSpeedButton>(PanelOutils, "BtnAfficherListeTotalite");
    BtnAfficherListeTotalite->SetBounds(594, 2, 24, 22);
    BtnAfficherListeTotalite->GroupIndex = 2;
    BtnAfficherListeTotalite->SetAllowAllUp(true);
    BtnAfficherListeTotalite->OnClick = [this](vcl::TObject*) { BtnAfficherListeTotaliteClick(); };
    PanelListeTotalisteAbsRet = panneau(PanelGrille, "PanelListeTotalisteAbsRet", vcl::TAlign::alRight);
    PanelListeTotalisteAbsRet->SetBounds(400, 94, 200, 266);
    LabelTitreListeTotaliteAbsRet = vcl::Child<vcl::TLabel>(PanelListeTotalisteAbsRet, "LabelTitreListeTotaliteAbsRet");
    LabelNombreAbsRet = vcl::Child<vcl::TLabel>(PanelListeTotalisteAbsRet, "LabelNombreAbsRet");
    PanelLegende = panneau(PanelListeTotalisteAbsRet, "PanelLegende", vcl::TAlign::alBottom);
    PanelLegende->SetBounds(0, 246, 200, 20);
    BtnLegendeAppel = vcl::Child<TVyxSpeedButton>(PanelLegende, "BtnLegendeAppel");
    BtnLegendeAppel->SetBounds(2, 2, 16, 16);
    LabelLegendeAppel = vcl::Child<vcl::TLabel>(PanelLegende, "LabelLegendeAppel");
    LabelLegendeAppel->SetBounds(22, 3, 170, 14);
    ListeTotaliteAbsRet = vcl::Child<TVyxStringList>(PanelListeTotalisteAbsRet, "ListeTotaliteAbsRet");
    ListeTotaliteAbsRet->SetAlign(vcl::TAlign::alClient);
    PanelGrilleAbsRet = panneau(PanelGrille, "PanelGrilleAbsRet", vcl::TAlign::alClient);
    PanelGrilleAbsRet->OnPostResize = [this](vcl::TObject*) {
        PanelGrilleAbsRetPreResize();
        PanelGrilleAbsRetPostResize();
    };
    for (int k = 0; k < 7; ++k) {
        // Control names count from 1 while the arrays count from 0: PanelFleche1 is
        // PanelFleche[0], the first day column.
        const std::string n = std::to_string(k + 1);
        PanelFleche[k] = panneau(PanelGrilleAbsRet, ("PanelFleche" + n).c_str(), vcl::TAlign::alNone);
        PanelFleche[k]->SetBounds(0, 0, 16, 14);
        TVyxSpeedButton* b = vcl::Child<TVyxSpeedButton>(PanelFleche[k], "BtnFleche" + n);
        b->SetAlign(vcl::TAlign::alClient);
        b->Flat = true;
        b->OnClick = [this, b](vcl::TObject*) { BtnFlecheClick(b); };
        BtnFleche[k] = b;
    }
    PanelOuvertureAbsence = panneau(PanelGrilleAbsRet, "PanelOuvertureAbsence", vcl::TAlign::alNone);
    PanelOuvertureAbsence->SetBounds(0, 0, 16, 16);
    PanelOuvertureAbsence->Hide();
    BtnOuvertureAbsence = vcl::Child<TVyxSpeedButton>(PanelOuvertureAbsence, "BtnOuvertureAbsence");
    BtnOuvertureAbsence->SetAlign(vcl::TAlign::alClient);
    BtnOuvertureAbsence->Flat = true;
    BtnOuvertureAbsence->OnClick = [this](vcl::TObject*) { BtnOuvertureAbsenceDblClick(); };
    // The button sits on the grid's cells: a click on it is no entry on the cell under it, which
    // would take the place the button has just closed the absence on.
    PanelOuvertureAbsence->setAttribute(Qt::WA_NoMousePropagation);
    BtnOuvertureAbsence->setAttribute(Qt::WA_NoMousePropagation);
    PanelRepas = panneau(PanelGrilleAbsRet, "PanelRepas", vcl::TAlign::alBottom);
    PanelRepas->SetBounds(0, 0, 400, 20);
    PanelRepas->SetAlignment(vcl::TAlignment::taLeftJustify);
    PanelRepas->Hide();
    for (int k = 0; k < 7; ++k) {
        const std::string n = std::to_string(k + 1);
        PanelRepasJour[k] = panneau(PanelRepas, ("PanelRepas" + n).c_str(), vcl::TAlign::alNone);
        PanelRepasJour[k]->SetBounds(0, 1, 70, 18);
        PanelRepasJour[k]->OnPreResize = [this, k](vcl::TObject*) { PanelRepasPreResize(k); };
        vcl::TCheckBox* midi = vcl::Child<vcl::TCheckBox>(PanelRepasJour[k], "cb_RepasMidi" + n);
        midi->Tag = k;
        midi->SetBounds(0, 1, 34, 16);
        cb_RepasMidi[k] = midi;
        vcl::TCheckBox* soir = vcl::Child<vcl::TCheckBox>(PanelRepasJour[k], "cb_RepasSoir" + n);
        soir->Tag = k;
        soir->SetBounds(36, 1, 34, 16);
        cb_RepasSoir[k] = soir;
    }
    PanelGrilleInternat = panneau(PanelGrilleAbsRet, "PanelGrilleInternat", vcl::TAlign::alBottom);
    PanelGrilleInternat->SetBounds(0, 0, 400, 20);
    PanelGrilleInternat->Hide();
    PanelGaucheInternat = panneau(PanelGrilleInternat, "PanelGaucheInternat", vcl::TAlign::alLeft);
    PanelGaucheInternat->SetBounds(0, 0, 45, 20);
    PanelGaucheInternat->SetAlignment(vcl::TAlignment::taLeftJustify);
    PanelSousListeGrilleInternat = panneau(PanelGrilleInternat, "PanelSousListeGrilleInternat", vcl::TAlign::alClient);
    PanelSousListeGrilleInternat->OnPostResize = [this](vcl::TObject*) { PanelSousListeGrilleInternatPostResize(); };
    ListeGrilleInternat = vcl::Child<TVyxStringList>(PanelSousListeGrilleInternat, "ListeGrilleInternat");
    PanelListe = panneau(PanelGrilleAbsences, "PanelListe", vcl::TAlign::alClient);
    PanelListe->OnPreResize = [this](vcl::TObject*) { PanelListePreResize(); };
    ListeAbsRet = vcl::Child<TVyxSortedStringList>(PanelListe, "ListeAbsRet");
    ListeAbsRet->SetAlign(vcl::TAlign::alClient);
    OnKeyDown = [this](vcl::TObject*, uint16_t& touche, vcl::TShiftState etat) { FormKeyDown(touche, etat); };
    OnCloseQuery = [this](vcl::TObject*, bool& peutFermer) { FormCloseQuery(peutFermer); };
    // The signal activated comes from a user's choice, not from clear or setCurrentIndex. The code
    // can therefore refill the three combos during a refresh without starting these handlers
    // again.
    QObject::connect(CBChoixGroupeClasse, &QComboBox::activated, this, [this](int) { CBChoixGroupeClasseChange(); });
    QObject::connect(ComboClasses, &QComboBox::activated, this, [this](int) { ComboClassesChange(); });
    QObject::connect(ComboBoxSelection, &QComboBox::activated, this, [this](int) { ComboBoxSelectionClick(); });
}

// The destructor's body runs before Qt deletes the child widgets, so the panels lodged in the grid
// can still be moved back to the form.
TFicheGrilleAbsRet::~TFicheGrilleAbsRet() { FormDestroy(); }

// ---------------------------------------------------------------- creation

void TFicheGrilleAbsRet::FormCreate() {
    EtatGrilleAbsRet& e = etatGrilleAbsRet;
    PageNumeros->setTabText(0, vcl::AnsiToQString(TexteGrilleAbsRet("EcnAffGrilleAbsRetEleveContacts")));
    PageNumeros->setTabText(1, vcl::AnsiToQString(TexteGrilleAbsRet("EcnAffGrilleAbsRetEleveResponsables")));
    {
        // Restoring the saved tab would otherwise emit currentChanged and run PageNumerosChange in
        // the middle of creation. The clamp brings an out-of-range saved index back to one of the
        // two tabs.
        const QSignalBlocker bloque(PageNumeros);
        PageNumeros->setCurrentIndex(std::clamp(e.OngletContacts, 0, 1));
    }
    PanelLegende->SetVisible(CompterCours() != 0);
    LabelLegendeAppel->SetCaption(TexteGrilleAbsRet("EcnAffGrilleAbsRetEleveAppelFait"));
    BtnLegendeAppel->SetHint(TexteGrilleAbsRet("EcnAffGrilleAbsRetEleveAppelFait"));
    RBAbsence->setText(vcl::AnsiToQString(TexteGrilleAbsRet("EcnAffGrilleAbsRetEleveRBAbsence")));
    RBRetard->setText(vcl::AnsiToQString(TexteGrilleAbsRet("EcnAffGrilleAbsRetEleveRBRetard")));
    RBExclusion->setText(vcl::AnsiToQString(TexteGrilleAbsRet("EcnAffGrilleAbsRetEleveRBExclusion")));
    RBInfirmerie->setText(vcl::AnsiToQString(TexteGrilleAbsRet("EcnAffGrilleAbsRetEleveRBInfirmerie")));
    BtnPleinEcran->SetHint(TexteGrilleAbsRet("EcnAffGrilleAbsRetElevePleinEcran"));
    BtnPhoto->setToolTip(vcl::AnsiToQString(TexteGrilleAbsRet("EcnAffGrilleAbsRetElevePhoto")));

    // the class and group selections the combos start from
    ClassesInitialiserSelectionCourante(ClasseMemoriseeComboBox);
    std::vector<uint32_t> groupes;
    GroupesInitialiserSelectionCourante(groupes, GroupeMemorise);
    if (!VieScolaire.Semaines.EstVide()) e.SemaineCourante = TMethodesDomaine::PremiereSemaine(VieScolaire.Semaines);

    // Kept hidden while it is being filled; the anchor's SurAfficher shows it once the page is in
    // place.
    PanelFond->Hide();
    ImageCoche = vcl::LoadResource("CHECK", vcl::TResourceType::Bitmap);
    BtnPleinEcran->SetGlyph(vcl::LoadResource("AFFPLEINECRAN", vcl::TResourceType::Bitmap));
    DebutGlisse = FinGlisse = 0;
    // Clears a grid left from an earlier creation before a new one is made. With no grid yet, the
    // panels stay where the constructor put them.
    LibererGrilleEtBoutons();

    CreerGrilleAbsRet();
    if (GrilleAbsRet && AdministrationEcrans.AccesConsultation()) GrilleAbsRet->SetGrilleCursor(vcl::TCursor(-13));

    DeclarerColonnesInternat();
    // Held until the end of creation. CBChoixGroupeClasseChange is called directly below, and with
    // this flag up it fills the combo and applies the choice but does not refresh a grid whose
    // cells are not yet allocated.
    e.Actualisation = true;

    QRadioButton* boutons[] = {RBAbsence, RBRetard, RBExclusion, RBInfirmerie};
    // A saved kind above 3 falls back to the fourth button. setChecked does not emit clicked, so
    // RBChoixDeSaisieClick does not run here.
    boutons[std::min<int>(e.GenreSaisie, 3)]->setChecked(true);
    // Has to precede the cell allocation further down: it may cut VieScolaire.Semaines to a single
    // week, and the cells are sized from the number of weeks left.
    InitialiserSelecteurSemaines();
    CBChoixGroupeClasse->clear();
    CBChoixGroupeClasse->addItem(vcl::AnsiToQString(TexteGrilleAbsRet("EcnAffGrilleAbsRetEleveClasses")));
    CBChoixGroupeClasse->addItem(vcl::AnsiToQString(TexteGrilleAbsRet("EcnAffGrilleAbsRetEleveGroupes")));
    CBChoixGroupeClasse->setCurrentIndex(std::clamp(e.ChoixGroupeClasse, 0, 1));
    CBChoixGroupeClasseChange();

    ComboMotifsAbsence->setMaxVisibleItems(8);
    PanelTitre->SetColor(kCouleurTitreGrilleAbsRet);

    BoxSaisieMotifs->setVisible(SaisieAbsencesPermiseGrilleAbsRet());
    BoxSaisieMotifs->setTitle(vcl::AnsiToQString(TexteGrilleAbsRet("EcnAffGrilleAbsRetEleveChoixSaisie")));

    LignesEvenementsCreerTable();
    DeclarerColonnesListeAbsRet();
    ActualiserEnteteGrilleAbsenceSelonGenre();
    RemplirComboMotifsAbsence();
    SemainesGrilleAbsence() = VieScolaire.Semaines;
    GrilleAbsenceAllouerCellules(GrilleEcranAbsences(), TMethodesDomaine::NombreSemaines(VieScolaire.Semaines));

    PlageEnValidation = false;
    PanelTitreGrille->SetCaption("");
    if (GrilleAbsRet) {
        // The day buttons move onto the grid and the open/close button onto its cell area, so that
        // their positions are counted in the grid's own coordinates. LibererGrilleEtBoutons undoes
        // both moves.
        for (TVyxPanel* p : PanelFleche) p->SetParent(GrilleAbsRet.get());
        PanelOuvertureAbsence->SetParent(GrilleAbsRet->PanelCellules());
    }
    ActualiserVisibiliteFlechesJours();

    PanelCombos->SetAlign(vcl::TAlign::alClient);
    DisposerCombosGrilleAbsRet();

    PanelTitreGrille->SetVisible(BtnPleinEcran->Down());
    DeclarerColonnesListeTotalite();
    e.Actualisation = false;
    PanelMessage->SetCaption(TexteGrilleAbsRet("EcnAffGrilleAbsRetEleveVyxIncorrect"));
    BtnAfficherListeTotalite->SetDown(e.ListeTotaliteVisible);
}

// Stacks the two combos above the pupil list, 5 pixels narrower than the list and at most 150
// wide: a list of 120 gives 115, one of 200 gives 150. At 5 pixels or less nothing is moved, which
// keeps the last usable geometry.
void TFicheGrilleAbsRet::DisposerCombosGrilleAbsRet() {
    const int largeur = std::min(PanelFondListeEleves->Width() - 5, 150);
    if (largeur <= 0) return;
    CBChoixGroupeClasse->setGeometry(0, 1, largeur, CBChoixGroupeClasse->height());
    ComboClasses->setGeometry(0, CBChoixGroupeClasse->height() + 2, largeur, ComboClasses->height());
}

// The anchor's SurRendre makes the same two releases, so each must bear being called again on
// something already released.
void TFicheGrilleAbsRet::FormDestroy() {
    if (!ImageCoche.isNull()) ImageCoche = QImage();
    GrilleAbsenceLibererCellules(GrilleEcranAbsences());
    LibererGrilleEtBoutons();
}

void TFicheGrilleAbsRet::LibererGrilleEtBoutons() {
    // the day buttons and the open/close button live on the grid: they come back before it goes
    if (GrilleAbsRet) {
        // Qt deletes children with their parent. Left on the grid, these panels would go with it
        // and the form's pointers to them would dangle the next time a grid is created.
        for (TVyxPanel* p : PanelFleche) p->SetParent(PanelGrilleAbsRet);
        PanelOuvertureAbsence->SetParent(PanelGrilleAbsRet);
    }
    GrilleAbsenceLibererGrille(GrilleAbsRet);
}

// ---------------------------------------------------------------- pupils, classes and groups

void TFicheGrilleAbsRet::CBChoixGroupeClasseChange() {
    EtatGrilleAbsRet& e = etatGrilleAbsRet;
    // currentIndex is -1 when a combo has no choice, which is stored as 0, the classes. The second
    // combo is refilled before the choice is applied, since its current line is what gets applied,
    // and the pupil list is refreshed before the grid that shows its pupils.
    e.ChoixGroupeClasse = std::max(0, CBChoixGroupeClasse->currentIndex());
    RemplirComboClassesOuGroupes(e.ChoixGroupeClasse, ComboClasses);
    AppliquerChoixClasseOuGroupe();
    if (!e.Actualisation) {
        ActualiserPanelElevesSelection(true);
        ActualiserGrilleAbsRet(false);
    }
}

void TFicheGrilleAbsRet::ComboClassesChange() {
    // FormCreate and Actualiser raise this flag while they work, and a choice arriving then must
    // not start a refresh inside theirs.
    if (etatGrilleAbsRet.Actualisation) return;
    AppliquerChoixClasseOuGroupe();
    ActualiserPanelElevesSelection(true);
    ActualiserGrilleAbsRet(false);
}

void TFicheGrilleAbsRet::AppliquerChoixClasseOuGroupe() {
    AppliquerComboClassesOuGroupes(etatGrilleAbsRet.ChoixGroupeClasse, std::max(0, ComboClasses->currentIndex()));
}

// Besides filling the combo, this switches SelectionRessources.Genre to classes or groups; the
// title reads that kind later to word the place as a class or a group. The fill functions return
// the line to select through choisi.
void RemplirComboClassesOuGroupes(int choix, QComboBox* combo) {
    std::vector<std::string> elements;
    int choisi = 0;
    if (choix == 0) {
        SelectionRessources.Genre = kVueRessourceClasses;
        ClassesRemplirComboBox(elements, choisi);
    } else {
        SelectionRessources.Genre = kVueRessourceGroupes;
        GroupesRemplirComboBox(elements, choisi, true, GroupeMemorise);
    }
    combo->clear();
    for (const std::string& t : elements) combo->addItem(vcl::AnsiToQString(t));
    combo->setCurrentIndex(choisi);
}

// Turns a line number of the second combo into the selected resources. Both branches also receive
// the remembered class or group, the same variable the fill functions work from, so the choice can
// be found again.
void AppliquerComboClassesOuGroupes(int choix, int element) {
    if (choix == 0) {
        ClassesAppliquerChoixComboBox(element, ClasseMemoriseeComboBox);
        // Read after ClassesAppliquerChoixComboBox, not before, so that the selection receives the
        // filter as it stands once the choice is applied.
        const LongSet& filtre = FiltreClassesGrilleAbsRet();
        SelectionRessources[kVueRessourceClasses].Definir(filtre);
    } else {
        std::vector<uint32_t> groupes;
        GroupesAppliquerChoixComboBox(element, groupes, GroupeMemorise);
        SelectionRessources[kVueRessourceGroupes].Definir(groupes);
    }
}

// Offers the pupils of the left-hand list in full-screen view. With three listed and one on the
// grid there are three lines and that pupil is current; with three listed and two on the grid a
// fourth line, standing for the whole selection, comes first and is current.
void TFicheGrilleAbsRet::RemplirComboSelection() {
    ComboBoxSelection->clear();
    const std::vector<uint32_t>& affiches = ElevesGrilleAbsence();
    const bool plusieurs = affiches.size() >= 2;
    ComboBoxSelection->setProperty("Tag", plusieurs ? 1 : 0);
    if (plusieurs) ComboBoxSelection->addItem(vcl::AnsiToQString(TexteGrilleAbsRet("EcnAffGrilleAbsRetEleveLaSelection")));
    // the pupils of the selection in name order
    std::vector<std::pair<std::string, uint32_t>> eleves;
    TTableStockage* t = UniteEleves().Table();
    if (t) {
        TPositionSauvee garde(t);
        for (uint32_t eleve : ElevesDeLaSelectionGrilleAbsRet()) {
            // A pupil of the list without a record in the pupils' table is left out instead of
            // showing as an empty line.
            if (!StockageAllerAuRecord(t, eleve)) continue;
            std::string nom;
            LireNomPrenomEleveCourant(nom);
            eleves.emplace_back(nom, eleve);
        }
    }
    // A stable sort keeps pupils with the same name in the order of the list. The comparison is on
    // the raw text.
    std::stable_sort(eleves.begin(), eleves.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Stays at -1, no current line, when the one pupil on the grid is not in the list.
    int choisi = -1;
    for (const auto& [nom, eleve] : eleves) {
        if (affiches.size() == 1 && affiches.front() == eleve) choisi = ComboBoxSelection->count();
        ComboBoxSelection->addItem(vcl::AnsiToQString(nom), QVariant::fromValue<uint>(eleve));
    }
    if (plusieurs) choisi = 0;
    ComboBoxSelection->setCurrentIndex(choisi);
}

void TFicheGrilleAbsRet::ComboBoxSelectionClick() {
    const int i = ComboBoxSelection->currentIndex();
    // The whole-selection line carries no pupil, so choosing it changes nothing.
    if (i < 0 || (i == 0 && ComboBoxSelection->property("Tag").toInt() == 1)) return;
    const uint32_t eleve = ComboBoxSelection->itemData(i).toUInt();
    if (eleve == 0) return;
    SelectionRessources[kVueRessourceEleves].Remplacer(eleve);
    // The selection and the current pupils are two separate stores and both must name the pupil
    // before the list is refreshed. The combo is refilled last, because its leading line goes once
    // a single pupil is shown, which shifts the line numbers.
    ElevesCourants().assign(1, eleve);
    ActualiserPanelElevesSelection(false);
    RemplirComboSelection();
}

// ---------------------------------------------------------------- the week selector

void TFicheGrilleAbsRet::InitialiserSelecteurSemaines() {
    EtatGrilleAbsRet& e = etatGrilleAbsRet;
    // A reference, so the cut below changes the week selection shared with the rest of the
    // program: weeks 10, 11 and 12 become week 10. The grid shows one week at a time, and the
    // selector is prepared for one.
    TypeDomaineHebdomadaire& semaines = VieScolaire.Semaines;
    if (TMethodesDomaine::NombreSemaines(semaines) > 1) {
        const int32_t premiere = TMethodesDomaine::PremiereSemaine(semaines);
        semaines.Vider();
        semaines.Ajouter(premiere);
    }
    PreparerChoixSemainesAnnee(*ObjetDomaineAbsRet, meUneSeuleSemaine, semaines);
    ObjetDomaineAbsRet->SurPostModificationDomaine = [this](vcl::TObject*, int) { ObjetDomaineAbsRetSurPostModificationDomaine(); };
    ObjetDomaineAbsRet->SurAccederInfoFantome = [this](vcl::TObject*, int i) { return ObjetDomaineAbsRetSurAccederInfoFantome(i); };
    ObjetDomaineAbsRet->SurCouleurCelluleActive = [this](vcl::TObject*, int s) { return ObjetDomaineAbsRetSurCouleurCelluleActive(s); };
    ObjetDomaineAbsRet->SurCouleurCelluleInerte = [this](vcl::TObject*, int s) { return ObjetDomaineAbsRetSurCouleurCelluleInerte(s); };
    // The selector's domains count from 1. The weeks the user may consult are set before the
    // selected one; the others are painted grey by the inactive-cell colour below.
    if (TCustomDomaine* d = ObjetDomaineAbsRet->LireDomaine(1)) {
        d->DefinirSemainesActives(SemainesConsultablesUtilisateur());
        d->DefinirDomaine(semaines);
    }
    // With no week selected, the previous current week is kept.
    if (!semaines.EstVide()) e.SemaineCourante = TMethodesDomaine::PremiereSemaine(semaines);
}

void TFicheGrilleAbsRet::ObjetDomaineAbsRetSurPostModificationDomaine() {
    const TCustomDomaine* d = ObjetDomaineAbsRet->LireDomaine(1);
    if (!d) return;
    // The new week goes to the shared selection first, since each later step reads it: the grid,
    // the school-life period, the pupil list, then the refresh. That refresh gets false because
    // the weeks have just been applied to the grid.
    VieScolaire.Semaines = d->Domaine;
    if (!VieScolaire.Semaines.EstVide()) etatGrilleAbsRet.SemaineCourante = TMethodesDomaine::PremiereSemaine(VieScolaire.Semaines);
    if (GrilleAbsRet) GrilleAbsenceAppliquerSemaines(*GrilleAbsRet, VieScolaire.Semaines);
    DefinirPeriodeVieScolaireDomaine(VieScolaire.Semaines);
    ActualiserPanelElevesSelection(true);
    ActualiserGrilleAbsRet(false);
}

// The selector counts its cells from 1 and the text function from 0, so cell 1 asks for the text
// of index 0.
std::string TFicheGrilleAbsRet::ObjetDomaineAbsRetSurAccederInfoFantome(int indice) { return TexteSemaineAbsences(indice - 1); }

vcl::TColor TFicheGrilleAbsRet::ObjetDomaineAbsRetSurCouleurCelluleActive(int semaine) {
    // Green for a week B and yellow for the others. Cells that are not selected use the same two
    // colours at half strength, so the alternation can be read along the whole selector.
    return EstSemaineB(semaine) ? 0x00FF00 : 0x00FFFF;
}

vcl::TColor TFicheGrilleAbsRet::ObjetDomaineAbsRetSurCouleurCelluleInerte(int semaine) {
    const TCustomDomaine* d = ObjetDomaineAbsRet->LireDomaine(1);
    // Tested before the alternation, so a week the user may not consult is grey whether or not it
    // is a week B.
    if (d && !d->SemainesActives.Contient(semaine)) return 0xC0C0C0;
    return EstSemaineB(semaine) ? 0x008000 : 0x008080;
}

// ---------------------------------------------------------------- full screen, photo, contacts

void TFicheGrilleAbsRet::BtnPleinEcranClick() {
    // The field is the reference, not the button: Escape and the anchor's withdrawal call this
    // method without a click, so the button is set from the field.
    PleinEcran = !PleinEcran;
    BtnPleinEcran->SetDown(PleinEcran);
    PanelTitreGrille->SetVisible(PleinEcran);
    if (PleinEcran) {
        BtnPleinEcran->SetGlyph(vcl::LoadResource("AFFPETITECRAN", vcl::TResourceType::Bitmap));
        PanelFond->Hide();
        // Full screen works by lending the grid part to this form, which is otherwise invisible
        // because only its PanelFond is docked. The parent is remembered so that the return branch
        // can put it back.
        ParentAvantPleinEcran = PanelGrilleAbsences->parentWidget();
        PanelGrilleAbsences->SetParent(this);
        PanelGrilleAbsences->SetAlign(vcl::TAlign::alClient);
        // Qt hides a widget when its parent changes, so each moved panel has to be shown again.
        PanelGrilleAbsences->Show();
        // the main form's monitor, whole
        QScreen* ecran = QApplication::activeWindow() ? QApplication::activeWindow()->screen() : QApplication::primaryScreen();
        if (ecran) setGeometry(ecran->geometry());
        ActualiserEnteteGrilleAbsenceSelonGenre();
        PanelCombos->SetParent(PanelTitreGrille);
        PanelCombos->SetAlign(vcl::TAlign::alLeft);
        PanelCombos->SetBounds(0, 0, 252, PanelTitreGrille->Height());
        CBChoixGroupeClasse->setGeometry(0, 0, 102, CBChoixGroupeClasse->height());
        // The title band is filled from the left: combos at 0 to 102 and 104 to 249 inside a panel
        // of 252, then the full-screen button at 254.
        ComboClasses->setGeometry(104, 0, 145, ComboClasses->height());
        PanelBtnPleinEcrant->SetParent(PanelTitreGrille);
        PanelBtnPleinEcrant->SetBounds(254, 0, 26, 20);
        PanelBtnPleinEcrant->Show();
        if (QWidget* boutons = PanneauBoutonsAbsences()) boutons->hide();
        PanelTitre->SetColor(vcl::clWhite);
        // Called once the button is placed, because the title and its combo are laid out from the
        // button's right edge.
        PanelTitreGrillePreResize();
        Show();
    } else {
        BtnPleinEcran->SetGlyph(vcl::LoadResource("AFFPLEINECRAN", vcl::TResourceType::Bitmap));
        PanelFond->Show();
        PanelCombos->SetParent(PanelComboSurListe);
        PanelCombos->SetAlign(vcl::TAlign::alClient);
        PanelCombos->Show();
        DisposerCombosGrilleAbsRet();
        PanelBtnPleinEcrant->SetParent(PanelOutils);
        // The left edge from the title band is kept for the moment; PanelGrillePreResize sets the
        // real one from the panel's width.
        PanelBtnPleinEcrant->SetBounds(PanelBtnPleinEcrant->Left(), 2, 26, 24);
        BtnPleinEcran->SetBounds(2, 0, 24, 22);
        PanelBtnPleinEcrant->Show();
        ActualiserEnteteGrilleAbsenceSelonGenre();
        if (ParentAvantPleinEcran) {
            PanelGrilleAbsences->SetParent(ParentAvantPleinEcran);
            PanelGrilleAbsences->SetAlign(vcl::TAlign::alClient);
            PanelGrilleAbsences->Show();
        }
        ParentAvantPleinEcran = nullptr;
        ComboClasses->show();
        if (QWidget* boutons = PanneauBoutonsAbsences()) boutons->show();
        PanelTitre->SetColor(kCouleurTitreGrilleAbsRet);
        Hide();
        // Comes after the grid part is back in PanelFond, whose size the layout is computed from.
        PanelGrilleAbsencesPreResize();
    }
    if (AdministrationEcrans.AutoriseAffichagePhotoEleve()) {
        const int emplacement = PleinEcran ? kEmplacementPhotoPleinEcranGrilleAbsRet : kEmplacementPhotoGrilleAbsRet;
        // The two views have separate photo slots, so after the switch the button takes the state
        // of the slot now in use before the photo is displayed there.
        BtnPhoto->setChecked(EmplacementsPhoto[size_t(emplacement)].Affichee);
        AfficherPhotoEleve(SelectionRessources[kVueRessourceEleves].Premier(), emplacement);
    }
}

// Absence entry has its own header because meals and boarding nights belong to it; the other kinds
// differ by their title alone.
void TFicheGrilleAbsRet::ActualiserEnteteGrilleAbsenceSelonGenre() {
    if (etatGrilleAbsRet.GenreSaisie == kSaisieAbsence) ActualiserEnteteGrilleAbsence();
    else ActualiserEnteteGrilleAutres();
}

void TFicheGrilleAbsRet::FormKeyDown(uint16_t& touche, vcl::TShiftState) {
    if (touche == vcl::VK_ESCAPE && PleinEcran) {
        // Zeroing the key marks it as handled, so Escape does not go on to another control.
        touche = 0;
        BtnPleinEcranClick();
    }
}

// Refuses to close during full screen, while the grid part lives in this form; BtnPleinEcranClick
// has to return it to the docked panel first.
void TFicheGrilleAbsRet::FormCloseQuery(bool& peutFermer) { peutFermer = !PleinEcran; }

void TFicheGrilleAbsRet::BtnPhotoClick() {
    const int emplacement = PleinEcran ? kEmplacementPhotoPleinEcranGrilleAbsRet : kEmplacementPhotoGrilleAbsRet;
    EmplacementsPhoto[size_t(emplacement)].Affichee = BtnPhoto->isChecked();
    AfficherPhotoEleve(SelectionRessources[kVueRessourceEleves].Premier(), emplacement);
}

void TFicheGrilleAbsRet::PageNumerosChange() { etatGrilleAbsRet.OngletContacts = PageNumeros->currentIndex(); }

// ---------------------------------------------------------------- the refresh

void TFicheGrilleAbsRet::Actualiser(bool rechargerSemaines) {
    EtatGrilleAbsRet& e = etatGrilleAbsRet;
    if (!VieScolaire.Semaines.EstVide()) e.SemaineCourante = TMethodesDomaine::PremiereSemaine(VieScolaire.Semaines);
    // The pupils come first, because the class calls, the sanction marks and the cells that follow
    // are all worked out for this list.
    GrilleAbsenceDefinirEleves(GrilleEcranAbsences(), SelectionRessources[kVueRessourceEleves].OrdreSelection());
    GrilleAbsencePreparerAppels(e.SemaineCourante);
    CalculerMarquesSanctionsSemaine(GrilleEcranAbsences(), e.SemaineCourante);

    // May cut the weeks to one, but keeps the first, which is the week the calls and marks above
    // were computed for. The weeks are copied for the grid after this, so the cells are built on
    // the cut selection.
    InitialiserSelecteurSemaines();
    SemainesGrilleAbsence() = VieScolaire.Semaines;
    GrilleAbsenceConstruire(GrilleEcranAbsences());
    DimensionnerGrilleAbsRet();
    ActualiserTitreEtJoursGrille();
    ConstruireLignesGrilleAbsRet();
    ChargerRepasSemaine();
    ChargerNuitsInternatSemaine();

    DeclarerColonnesListeAbsRet();
    DeclarerColonnesListeTotalite();
    RemplirComboMotifsAbsence();

    // Hidden first, then left to the header step below, which calls for the meals again when one
    // pupil and one week are shown in absence entry. For the other kinds both bands stay hidden.
    PanelGrilleInternat->Hide();
    PanelRepas->Hide();
    AfficherResponsablesEleve(EleveUniqueGrilleAbsRet());

    ActualiserEnteteGrilleAbsenceSelonGenre();
    ActualiserVisibiliteFlechesJours();
    ActualiserFlechesJours();
    ActualiserListesAbsRet();

    if (GrilleAbsRet) {
        GrilleAbsenceDefinirEleveCours(*GrilleAbsRet, EleveUniqueGrilleAbsRet());
        // Callers pass false when the weeks have not changed or have already been applied, as
        // after a click in the selector.
        if (rechargerSemaines) GrilleAbsenceAppliquerSemaines(*GrilleAbsRet, VieScolaire.Semaines);
        GrilleAbsRet->PanelCellules()->Invalidate();
    }

    // The meal and day panels may just have been shown or hidden, so they are laid out again
    // although the grid kept its size.
    PanelGrilleAbsRetPreResize();
    // Raised around the photo display, so that a class or group handler reached meanwhile does not
    // start a second refresh.
    e.Actualisation = true;
    const bool photos = AdministrationEcrans.AutoriseAffichagePhotoEleve();
    BtnPhoto->setEnabled(photos);
    if (photos)
        AfficherPhotoEleve(EleveUniqueGrilleAbsRet(), PleinEcran ? kEmplacementPhotoPleinEcranGrilleAbsRet : kEmplacementPhotoGrilleAbsRet);
    e.Actualisation = false;
}

void TFicheGrilleAbsRet::ConstruireLignesGrilleAbsRet() {
    // a teacher, and a consulting user, list only the weeks they may see
    const bool restreint = ProfesseurConnecte != 0 || AdministrationEcrans.AccesConsultation();
    // A local copy that has to outlive the call below, which receives its address. Users without
    // the restriction pass a null pointer instead.
    const TypeDomaineHebdomadaire visibles = SemainesConsultablesUtilisateur();
    LignesEvenementsRemplirGrille(etatGrilleAbsRet.GenreSaisie, ElevesGrilleAbsence(), restreint ? &visibles : nullptr);
}

void TFicheGrilleAbsRet::ActualiserTitreEtJoursGrille() {
    PanelMessage->Hide();
    const std::vector<uint32_t>& eleves = ElevesGrilleAbsence();
    // Without a pupil the grid's timetable is cleared with pupil 0 and the title asks for a
    // choice.
    if (eleves.empty()) {
        if (GrilleAbsRet) GrilleAbsenceDefinirEleveCours(*GrilleAbsRet, 0);
        PanelTitre->SetCaption("  " + TexteGrilleAbsRet("EcnAffGrilleAbsRetEleveSelectionnerEleve"));
        return;
    }
    if (eleves.size() == 1) {
        static const char* const kCles[] = {"EcnAffGrilleAbsRetEleveAbsencesDe", "EcnAffGrilleAbsRetEleveRetardsDe",
                                            "EcnAffGrilleAbsRetEleveExclusionDe", "EcnAffGrilleAbsRetEleveInfirmerieDe"};
        // These stay empty if the pupil's record is not found; the title is then composed without
        // them. The guard is there because the lookup moves the table's current record.
        std::string nom, classes, regime;
        if (TTableStockage* t = UniteEleves().Table()) {
            TPositionSauvee garde(t);
            if (StockageAllerAuRecord(t, eleves.front())) {
                FormaterNomEleveCourant(3, nom);
                LireClassesEleveCourantEntreDates(classes, VieScolaire.DateDebut, VieScolaire.DateFin);
                LireRegimeEleveCourant(false, true, regime);
            }
        }
        const int genre = SelectionRessources.Genre;
        std::string lieu = genre == kVueRessourceClasses   ? TexteGrilleAbsRet("EcnAffGrilleAbsRetEleveDeLaClasse")
                           : genre == kVueRessourceGroupes ? TexteGrilleAbsRet("EcnAffGrilleAbsRetEleveDuGroupe")
                                                           : std::string("-");
        if (!regime.empty()) lieu = regime + " " + lieu;
        // Composed as kind, name, boarding regime when there is one, place wording and classes.
        // The classes are those the pupil has between the period's two dates, so they follow the
        // selected week.
        PanelTitre->SetCaption("  " + TexteGrilleAbsRet(kCles[std::min<int>(etatGrilleAbsRet.GenreSaisie, 3)]) + " " + nom + " " +
                               lieu + " " + classes);
    }
    // the first shown pupil's timetable on the open days of the week that are no holiday and lie in
    // the school year
    if (GrilleAbsRet) GrilleAbsenceDefinirEleveCours(*GrilleAbsRet, eleves.front());
}

void TFicheGrilleAbsRet::ActualiserEnteteGrilleAbsence() {
    // Meals and boarding nights describe one pupil's single week; with several pupils or weeks
    // there is nothing to put under the day columns.
    const bool unEleveUneSemaine =
        ElevesGrilleAbsence().size() == 1 && TMethodesDomaine::NombreSemaines(VieScolaire.Semaines) == 1;
    if (unEleveUneSemaine) {
        AfficherRepasSemaine();
    } else {
        PanelRepas->Hide();
        PanelGrilleInternat->Hide();
    }
    DisposerEnteteGrilleAbsRet("EcnAffGrilleAbsRetEleveAbsenceDe");
}

void TFicheGrilleAbsRet::ActualiserEnteteGrilleAutres() {
    static const char* const kCles[] = {"EcnAffGrilleAbsRetEleveAbsenceDe", "EcnAffGrilleAbsRetEleveRetardDe",
                                        "EcnAffGrilleAbsRetEleveExclusionDe", "EcnAffGrilleAbsRetEleveInfirmerieDe"};
    DisposerEnteteGrilleAbsRet(kCles[std::min<int>(etatGrilleAbsRet.GenreSaisie, 3)]);
}

void TFicheGrilleAbsRet::DisposerEnteteGrilleAbsRet(const char* cleTitre) {
    const QScreen* ecran = screen() ? screen() : QApplication::primaryScreen();
    // Rows may go lower on a screen under 800 pixels wide: 6 pixels instead of 10 in full screen,
    // 8 instead of 12 when docked.
    const bool petitEcran = ecran && ecran->geometry().width() < 800;
    const int32_t ppj = PlacesParJourGrille();
    if (PleinEcran) {
        if (GrilleAbsRet) {
            GrilleAbsRet->SetMinRowHeight(petitEcran ? 6 : 10);
            // Shows a whole day when it fits, within 1 to 48 rows: 20 places give 20 rows, 60 give
            // 48, and 0 still gives 1. The docked view stops at 30.
            GrilleAbsRet->SetVisibleRow(std::max(1, std::min(ppj, 48)));
        }
        RemplirComboSelection();
        LabelTitreGrille->SetCaption(TexteGrilleAbsRet(cleTitre) + " ");
    } else {
        if (GrilleAbsRet) {
            GrilleAbsRet->SetMinRowHeight(petitEcran ? 8 : 12);
            GrilleAbsRet->SetVisibleRow(std::max(1, std::min(ppj, 30)));
        }
        ComboBoxSelection->clear();
    }
}

// ---------------------------------------------------------------- layout

int LargeurReserveeGrilleAbsRet() { return 400 + 100 * classeLargeurGrilleAbsRet; }

void TFicheGrilleAbsRet::PanelGrilleAbsencesPreResize() {
    // AdapterTailleEcran can resize the panels, and PanelFond's resize event calls this method
    // again; the flag stops that loop.
    static bool enCours = false;
    if (enCours) return;
    enCours = true;
    AdapterTailleEcran(false);
    enCours = false;
    const int classe = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 0;
    if (classe != classeLargeurGrilleAbsRet) {
        classeLargeurGrilleAbsRet = classe;
        // A change of width class moves the cells, so the button would no longer sit on the
        // absence it was shown for.
        PanelOuvertureAbsence->Hide();
    }
    // the room the main window gives the views, which the attendance page narrows for its margins:
    // a 1280 screen is recognised by it, not by what the page leaves
    const int hote = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->TailleHote.Largeur : 0;
    const int disponible = hote > 0 ? hote : PanelFond->Width();
    // A room of 1280 gives the pupil list 1280 - 950 = 330. Otherwise the grid's share is taken
    // off: in class 2 that is 400 + 200 = 600, so a room of 1000 leaves 400.
    const int gauche = disponible == 1280 ? disponible - 950 : disponible - LargeurReserveeGrilleAbsRet();
    PanelFondListeEleves->SetWidth(std::max(0, gauche));
    PanelTitreGrille->SetHeight(20);
    // Five sevenths for the grid, the rest for the event list. The division comes first and drops
    // the remainder: 700 and 705 both give 500.
    PanelGrille->SetHeight(PanelFond->Height() / 7 * 5);
    PlacerBoutonsPageDansTitre();
    if (!PleinEcran && PanelFondListeEleves->Width() > 5) DisposerCombosGrilleAbsRet();
}

void TFicheGrilleAbsRet::PlacerBoutonsPageDansTitre() {
    // the page's buttons stay at the title's right end whatever width the title takes later
    QWidget* boutons = PanneauBoutonsAbsences();
    // The buttons belong to the page and are lent to this title, so they are moved only while they
    // are really in it.
    if (boutons && boutons->parentWidget() == PanelTitre) boutons->move(std::max(0, PanelTitre->Width() - boutons->width()), 0);
}

void TFicheGrilleAbsRet::PanelTitreGrillePreResize() {
    const int largeur = PanelTitreGrille->Width(), hauteur = PanelTitreGrille->Height();
    // In full screen the free part starts after the button: 254 + 26 + 4 = 284.
    const int debut = PleinEcran ? PanelBtnPleinEcrant->Left() + PanelBtnPleinEcrant->Width() + 4 : 0;
    if (PleinEcran) {
        ComboBoxSelection->show();
        const int espace = std::max(0, largeur - debut - 280);
        // Centres the label and its combo of 280 as one block. For a band of 1920 and a label of
        // 100 the room is 1920 - 284 - 280 = 1356, the label starts at 284 + 1252 / 2 = 910 and
        // the combo at 1014.
        const int x = debut + std::max(0, (espace - LabelTitreGrille->Width() - 4) / 2);
        LabelTitreGrille->SetBounds(x, std::max(0, (hauteur - LabelTitreGrille->Height()) / 2), LabelTitreGrille->Width(),
                                    LabelTitreGrille->Height());
        ComboBoxSelection->setGeometry(LabelTitreGrille->Left() + LabelTitreGrille->Width() + 4, 0, 280, hauteur);
    } else {
        ComboBoxSelection->hide();
        LabelTitreGrille->SetBounds(std::max(0, (largeur - LabelTitreGrille->Width()) / 2),
                                    std::max(0, (hauteur - LabelTitreGrille->Height()) / 2), LabelTitreGrille->Width(),
                                    LabelTitreGrille->Height());
    }
}

void TFicheGrilleAbsRet::PanelGrillePreResize() {
    ObjetDomaineAbsRet->SetHeight(36);
    const int largeur = PanelGrille->Width();
    BoxSaisieMotifs->setGeometry(0, 0, 360, 56);
    const int boutons = 2 * 26 + 4;
    PageNumeros->setGeometry(362, 0, std::max(0, largeur - 362 - boutons), 56);
    // The two columns of buttons take 56 pixels at the right and the contacts tabs take what lies
    // between. A width of 900 gives tabs of 482 and buttons from 844; in a narrow panel the tabs
    // shrink to 0 and the buttons stop at 362, next to the entry box.
    const int x = std::max(362, largeur - boutons);
    // Skipped in full screen, when this button sits in the title band and has other coordinates.
    if (!PleinEcran) PanelBtnPleinEcrant->SetBounds(x, 2, 26, 24);
    BtnPhoto->setGeometry(x + 2, 28, 22, 22);
    BtnAfficherListeTotalite->SetBounds(x + 28, 2, 24, 22);
    PanelListeTotalisteAbsRet->SetAlign(vcl::TAlign::alRight);
}

void TFicheGrilleAbsRet::PanelGrilleAbsRetPreResize() {
    TGrilleZoom* g = GrilleAbsRet.get();
    const int32_t jours = g ? g->ColCount() : 0;
    if (!g || jours <= 0) return;
    // Width of a day once the hour titles and the right margin are taken off: 760 - 50 - 10 over 7
    // columns gives 100. At least 1, so a very narrow grid still yields a usable step.
    const int largeurJour = std::max(1, (PanelGrilleAbsRet->Width() - g->EpaisseurTitreLignes() - g->MargeDroite()) / jours);
    // the meal panels under their day columns, the visible ones one after the other
    int x = g->EpaisseurTitreLignes();
    for (int k = 0; k < 7; ++k) {
        TVyxPanel* p = PanelRepasJour[size_t(k)];
        // A hidden panel is passed over without moving x, so the next visible one takes its place.
        if (k >= jours || !p->Visible()) continue;
        p->SetBounds(x + std::max(0, (largeurJour - 70) / 2), p->Top(), 70, p->Height());
        x += largeurJour;
    }
    // the day buttons in the column-title band, 15 pixels above its bottom
    const int haut = std::max(0, g->EpaisseurTitreColonnes() - 15);
    int gauche = g->EpaisseurTitreLignes();
    for (int k = 0; k < 7; ++k) {
        TVyxPanel* p = PanelFleche[size_t(k)];
        p->SetBounds(gauche, haut, p->Width(), p->Height());
        // One pixel less after the first column: with days of 100 and titles of 50, the buttons
        // start at 50, 150, 249 and 348.
        gauche += k == 0 ? largeurJour : largeurJour - 1;
    }
}

void TFicheGrilleAbsRet::PanelGrilleAbsRetPostResize() { AjusterColonnesInternat(); }
void TFicheGrilleAbsRet::PanelSousListeGrilleInternatPostResize() { AjusterColonnesInternat(); }

// ---------------------------------------------------------------- the docking

namespace {

// Built during static initialisation, so it stores addresses and callbacks and touches no widget
// or table. The callbacks go in pairs: what SurPoser and SurAfficher attach is detached by
// SurRetirer, and what SurCreer builds is released by SurRendre.
TEcranAncre<TFicheGrilleAbsRet> ecranGrilleAbsRet = [] {
    using F = TFicheGrilleAbsRet;
    TEcranAncre<F> e(&ficheGrilleAbsRet, &etatGrilleAbsRet.Affiche);
    e.Panneaux = {&F::PanelFond};
    e.SurCreer = [](F& f, QWidget*, int32_t) {
        DefinirModeCourantAbsences(kModeGrilleAbsences);
        f.FormCreate();
    };
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        if (!VieScolaire.Semaines.EstVide())
            DefinirPeriodeVieScolaireSemaines(TMethodesDomaine::PremiereSemaine(VieScolaire.Semaines),
                                              TMethodesDomaine::DerniereSemaine(VieScolaire.Semaines));
        AfficherPanelElevesSelection(f.PanelListeEleves);
        AttacherInfosResponsablesEleve(f.PanelFondResponsables, f.PanelFondContacts);
        CreerFenetrePhoto();
        InscrireBoutonPhoto(f.BtnPhoto);
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        // Set before the refresh at the end, because ActualiserGrilleAbsRet does nothing while
        // another mode is current.
        DefinirModeCourantAbsences(kModeGrilleAbsences);
        ActualiserPanelElevesSelection(true);
        f.PanelFond->Show();
        if (QWidget* boutons = PanneauBoutonsAbsences()) {
            // Changing the parent hides the buttons and keeps their old position, hence the
            // placing and then the show.
            boutons->setParent(f.PanelTitre);
            f.PlacerBoutonsPageDansTitre();
            boutons->show();
        }
        ActualiserGrilleAbsRet(true);
    };
    e.SurRetirer = [](F& f) {
        // Leaving full screen comes first: it returns the grid part and the combos to PanelFond
        // and shows that panel again, so hiding it has to follow.
        if (f.PleinEcran) f.BtnPleinEcranClick();
        f.PanelFond->Hide();
        RetirerPanelElevesSelection();
        DeselectionnerVueRessource();
        DesinscrireBoutonPhoto(f.BtnPhoto);
        LibererFenetrePhoto();
    };
    e.SurRendre = [](F& f) {
        // The page's buttons are still children of this form's title and would be destroyed with
        // it, so they are given back before the rest is released.
        RendrePanneauBoutonsAbsences();
        LignesEvenementsLibererTable();
        GrilleAbsenceLibererCellules(GrilleEcranAbsences());
        f.LibererGrilleEtBoutons();
        // Cleared only if it is still this mode, so that a mode already set by another view is not
        // erased.
        if (ModeCourantAbsences() == kModeGrilleAbsences) DefinirModeCourantAbsences(0);
        GrilleAbsenceDefinirEleves(GrilleEcranAbsences(), {});
        DetacherInfosResponsablesEleve();
    };
    return e;
}();

// The drawn glyphs of the screen's buttons.
void InscrireGlyphesGrilleAbsRet() {
    // The glyphs are registered under the names that FormCreate and the full-screen button load,
    // each with a function that draws it.
    vcl::RegisterResource("AFFPLEINECRAN", vcl::TResourceType::Bitmap, [] { return DessinerGlyphePleinEcran(true); });
    vcl::RegisterResource("AFFPETITECRAN", vcl::TResourceType::Bitmap, [] { return DessinerGlyphePleinEcran(false); });
    vcl::RegisterResource("CHECK", vcl::TResourceType::Bitmap, [] { return DessinerCoche(); });
    InscrireGlyphesDessinGrilleAbsRet();
}

} // namespace

QTabWidget* CreerOngletsNumerosAbsRet(QWidget* parent, QWidget*& contacts, QWidget*& responsables) {
    QTabWidget* page = vcl::Child<QTabWidget>(parent, "PageNumeros");
    // Created without a parent because addTab hands them to the tab widget, which then owns them.
    // Contacts must be added first: FormCreate writes the captions by tab number.
    contacts = new QWidget(nullptr);
    contacts->setObjectName("TabContacts");
    responsables = new QWidget(nullptr);
    responsables->setObjectName("TabResponsables");
    page->addTab(contacts, QString());
    page->addTab(responsables, QString());
    return page;
}

TFicheGrilleAbsRet* FicheGrilleAbsRet() { return ficheGrilleAbsRet; }
void AfficherGrilleAbsRet(QWidget* hote) {
    // Both tests are needed: the first refuses a second display, the second a call made while this
    // mode is already being set up.
    if (etatGrilleAbsRet.Affiche || ModeCourantAbsences() == kModeGrilleAbsences) return;
    ecranGrilleAbsRet.Afficher(hote);
}
void MasquerGrilleAbsRet() {
    if (!etatGrilleAbsRet.Affiche || ModeCourantAbsences() != kModeGrilleAbsences) return;
    ecranGrilleAbsRet.Retirer();
}
void ActualiserGrilleAbsRet(bool rechargerSemaines) {
    // A refresh asked for by another view while this screen is not current is dropped; nothing is
    // lost, since SurAfficher makes a full one.
    if (ModeCourantAbsences() != kModeGrilleAbsences) return;
    if (TFicheGrilleAbsRet* f = ecranGrilleAbsRet.FicheAffichee()) f->Actualiser(rechargerSemaines);
}
void RedimensionnerGrilleAbsRet() {
    if (TFicheGrilleAbsRet* f = ecranGrilleAbsRet.FicheAffichee()) f->PanelGrilleAbsencesPreResize();
}
bool GrilleAbsRetAffichee() { return etatGrilleAbsRet.Affiche; }

void InitialiserGrilleAbsRet() {
    // Assigned in place, which keeps valid the address of Affiche held by the anchor.
    etatGrilleAbsRet = {};
    classeLargeurGrilleAbsRet = 0;
    InscrireGlyphesGrilleAbsRet();
    TVueCoquille mode;
    mode.Couleur = kCouleurTitreGrilleAbsRet;
    mode.Activer = [](QWidget* hote, int32_t) { AfficherGrilleAbsRet(hote); };
    mode.Desactiver = [] { MasquerGrilleAbsRet(); };
    mode.Actualiser = [](int32_t reconstruire) { ActualiserGrilleAbsRet(reconstruire != 0); };
    mode.Redimensionner = [] { RedimensionnerGrilleAbsRet(); };
    InscrireModeAbsences(kModeGrilleAbsences, std::move(mode));
    // Follows a change of the current pupil. The weeks stay the same, so they are not applied to
    // the grid again.
    InscrireSuiviEleveCourant(SuiviEleve::GrilleAbsencesEleve, [] { ActualiserGrilleAbsRet(false); });
    LongSetVider(FiltreClassesGrilleAbsRet());
    VieScolaireDonnees.FiltreClassesOffert = [] { return true; };
    // The return type is spelled out because a lambda would otherwise deduce a plain LongSet and
    // return a copy of the filter.
    VieScolaireDonnees.FiltreClasses = []() -> LongSet& { return FiltreClassesGrilleAbsRet(); };
    // a new hour grid: the cells of the shown week again, and the grid shaped to it
    VieScolaireEcrans.GrilleAbsenceRecalculerSemaine = [] {
        if (ecranGrilleAbsRet.FicheAffichee()) GrilleAbsenceConstruire(GrilleEcranAbsences());
    };
    VieScolaireEcrans.AdapterGrilleAbsencesEleve = [] {
        TFicheGrilleAbsRet* f = ecranGrilleAbsRet.FicheAffichee();
        if (!f || !f->GrilleAbsRet) return;
        // The grid takes its new shape before its titles are rewritten, and the full refresh then
        // fills it. Without a displayed form or a grid there is nothing to adapt, and the next
        // display builds on the new hours.
        f->DimensionnerGrilleAbsRet();
        f->GrilleAbsRet->MettreAJourTitres();
        ActualiserGrilleAbsRet(true);
    };
}

void FinaliserGrilleAbsRet() {
    // Comes first, while the state and the filter that the anchor's callbacks may read are still
    // intact; both are reset afterwards.
    ecranGrilleAbsRet.Finaliser();
    etatGrilleAbsRet = {};
    LongSetVider(FiltreClassesGrilleAbsRet());
}

} // namespace tvl
