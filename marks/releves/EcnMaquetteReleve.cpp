/*
 * Lets the user pick, create, rename and delete transcript templates and set their options, beside
 * a schematic page that follows the check boxes. Selecting a row sets MaquetteChoisie, and
 * ChargerMaquette then copies that record into the controls. An option click goes the other way:
 * OptionRefusee ends any entry and checks the right, the table cursor is put on MaquetteChoisie, a
 * setter writes to the current record, and the controls or the preview are refreshed. That cursor
 * is shared state, so it is set just before an option is written, and the position lookups put it
 * back afterwards. The shell reaches the page through the callbacks registered in
 * InitialiserMaquetteReleveEcran, which lead to ecranMaquetteReleve.
 */
#include "marks/releves/EcnMaquetteReleve.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>
#include <vector>

#include "controls/EcranAncre.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "marks/EcnDefinitionOrdreMatiere.h"
#include "marks/RefusDroits.h"
#include "marks/releves/EcnAffSaisieReleve.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/CodePages.h"
#include "print/device/EnTeteEtablissement.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlMaquetteReleve.h"
#include "tables/UniteTable.h"

namespace tvl {

// Its address is handed to ecranMaquetteReleve; the refresh and resize entry points test it for
// null before using it.
TFicheMaquetteReleve* FicheMaquetteReleve = nullptr;
// The tab last chosen, kept outside the form so that it outlives a showing of the page. It is
// checked to be 0 to 3 wherever it is applied, and tab 0 is taken otherwise.
int OngletMaquetteReleveCourant = 0;

namespace {

// The index that gives the list its order. Row to record and record to row both go through it, so
// the two directions must keep the same number.
constexpr uint32_t kIndexNomMaquette = 2;
// The entry is given one character more than a name keeps. A leading space and 16 letters typed
// thus keep all 16 letters, while 17 letters lose the last one.
constexpr int kLongueurSaisieNom = 17, kLongueurNomMaquette = 16;
const QColor kCouleurSurlignage(255, 255, 128); // 0x0080FFFF
// While this is false, refresh and resize calls return at once, and a change to the subject order
// tab does not open the order editor; the constructor can therefore set the tab index before the
// page is shown.
bool pageAfficheeEcnMaquetteReleve = false;

// The result can be null when the table is not available, so test it before moving the cursor.
TTableStockage* T_EcnMaquetteReleve() { return UniteMaquettesReleve().Table(); }
QString TexteEcnMaquetteReleve(const char* cle) { return win::ToQString(TraduireCle(cle)); }

// Strips spaces only, not tabs. For "  Bac 1 " the first kept index is 2 and the last is 6, so 5
// characters remain: "Bac 1". A text made only of spaces comes back empty, which EditerNom takes
// as no name.
std::string RognerEcnMaquetteReleve(const std::string& s) {
    const size_t d = s.find_first_not_of(' ');
    if (d == std::string::npos) return {};
    return s.substr(d, s.find_last_not_of(' ') - d + 1);
}

// The option (disk order) of each check box tag, 1 to 20.
constexpr uint32_t Option(size_t decalage) { return uint32_t(decalage - kDecalageOptionsMaquetteReleve); }
// Entry 0 is filler so that a tag indexes the array directly. The order must stay that of
// CaseDuTag and of the tags set in the constructor, or a box would show and write another box's
// option.
constexpr uint32_t kOptionsParTag[21] = {
    0,
    Option(offsetof(MaquetteReleve, AfficherEnteteEtablissement)),
    Option(offsetof(MaquetteReleve, AfficherNoNational)),
    Option(offsetof(MaquetteReleve, AfficherRegime)),
    Option(offsetof(MaquetteReleve, AfficherRedoublant)),
    Option(offsetof(MaquetteReleve, AfficherEtabPrecedent)),
    Option(offsetof(MaquetteReleve, AfficherProfPrincipal)),
    Option(offsetof(MaquetteReleve, AfficherAbsences)),
    Option(offsetof(MaquetteReleve, AfficherRetards)),
    Option(offsetof(MaquetteReleve, AfficherPhotoEleve)),
    Option(offsetof(MaquetteReleve, AfficherAdresse)),
    Option(offsetof(MaquetteReleve, AfficherMoyenneDevoirs)),
    Option(offsetof(MaquetteReleve, AfficheMoyennesInfEtSup)),
    Option(offsetof(MaquetteReleve, AfficheMoyennesAnneeEtPeriode)),
    Option(offsetof(MaquetteReleve, CentrerLaMoyenne)),
    Option(offsetof(MaquetteReleve, AfficherCommentaire)),
    Option(offsetof(MaquetteReleve, AfficherCoefficients)),
    Option(offsetof(MaquetteReleve, AfficherDate)),
    Option(offsetof(MaquetteReleve, AfficherAppreciations)),
    Option(offsetof(MaquetteReleve, AfficherAppreciationParSousService)),
    Option(offsetof(MaquetteReleve, AfficherAppreciationPiedDeReleve)),
};

// The template shown, read from the table (its cursor put back).
MaquetteReleve Lue(uint32_t maquette) {
    // When no record can be read, a default template is returned, so ChargerMaquette can fill the
    // controls even with nothing chosen.
    return LireEnregistrement<MaquetteReleve>(maquette).value_or(MaquetteReleve{});
}
// The reverse of Option(): an option numbered 3 is the byte 3 places after the start of the
// options block. This holds only while each option is a one-byte flag inside that block.
bool OptionLue(const MaquetteReleve& r, uint32_t option) {
    return reinterpret_cast<const uint8_t*>(&r)[kDecalageOptionsMaquetteReleve + option] != 0;
}

// The template's record at that position of the name index (from 1), 0 none.
uint32_t MaquetteALaPosition(int position) {
    if (!T_EcnMaquetteReleve() || position < 1) return 0;
    // The lookup moves the shared cursor, and the guard puts it back on leaving. The record number
    // is read in the return expression, before the guard is destroyed, so it is that of the
    // position asked for.
    TPositionSauvee garde(T_EcnMaquetteReleve());
    return StockageAllerALaPosition(T_EcnMaquetteReleve(), kIndexNomMaquette, uint32_t(position)) ? StockageNumeroRecordCourant(T_EcnMaquetteReleve()) : 0;
}
// The inverse of MaquetteALaPosition, used to select a template's row. A result of 0 also tells
// callers that the template is no longer in the table.
int PositionDeEcnMaquetteReleve(uint32_t maquette) {
    if (!T_EcnMaquetteReleve() || !maquette) return 0;
    TPositionSauvee garde(T_EcnMaquetteReleve());
    return int(StockagePositionDuRecord(T_EcnMaquetteReleve(), maquette, kIndexNomMaquette));
}

// A teacher changes only the templates of the classes he is a head teacher of.
bool MaquetteDuProfesseur(uint32_t maquette) {
    // With no teacher connected this test does not restrict anything; the general right to change
    // templates is checked separately in RefuserModificationMaquettes.
    if (ProfesseurConnecte == 0) return true;
    TTableStockage* classes = UniteClasses().Table();
    // Without the classes table it cannot be shown that the teacher heads a class using the
    // template, so the answer is no.
    if (!classes) return false;
    // The walk below moves the cursor of the classes table, which has to be back in place for
    // whoever was using it.
    TPositionSauvee garde(classes);
    bool trouvee = false;
    ParcourirNumeros(classes, [&] {
        const Classe& c = ClasseCourante();
        // Either head teacher field counts, and one matching class is enough even when other
        // classes share the same template.
        if (c.MaquetteReleve == maquette && (c.ProfPrincipal == ProfesseurConnecte || c.ProfPrincipal2 == ProfesseurConnecte))
            trouvee = true;
        return trouvee;
    });
    return trouvee;
}

// Templates change only under the right to change them, whatever reached the change; `offert`: what
// the screen itself allows besides (the list to a user with no teacher, the options to a teacher his
// classes' templates).
bool RefuserModificationMaquettes(bool offert) {
    // Both conditions must hold. When the screen itself does not offer the change, the right is
    // not even asked for, and the refusal carries the same message key.
    return RefuserSansDroit(offert && AdministrationEcrans.AutoriseModifMaquetteReleve(), "EcnAffMaquetteReleveModificationNonAutorisee");
}

// An option handler's start: the entry in progress ended, a template shown and the right to change
// it; else the controls show the template as it stands.
bool OptionRefusee(TFicheMaquetteReleve& f) {
    // The tests run in this order: an entry that could not be ended stops the change first, and
    // the right is asked for only once there is a template to ask about.
    if (!TerminerSaisieEnCours(false) && f.MaquetteChoisie && T_EcnMaquetteReleve() &&
        !RefuserModificationMaquettes(MaquetteDuProfesseur(f.MaquetteChoisie)))
        return false;
    // The clicked control has already changed its look by the time its handler runs, so the stored
    // values are loaded again to undo that.
    f.ChargerMaquette();
    return true;
}

void MessageEcnMaquetteReleve(const char* cle) { AfficherMessage(true, TraduireCle(cle), "", gmSimple, mbOK); }

// The preview's size by width class, portrait.
QSize TailleApercu() {
    // With no main window layout, width class 4 is assumed, as in the other size computations
    // here. The sizes are portrait ones: 330 by 500 for class 4, which DisposerApercu swaps to 500
    // by 330 for landscape.
    const int classe = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4;
    if (classe <= 3) return {270, 380};
    if (classe == 4) return {330, 500};
    if (classe == 5) return {460, 705};
    return {480, 720};
}
int LargeurListeModeles() {
    // Uses the same fallback class as TailleApercu, because Disposer adds the two widths together.
    const int classe = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4;
    return classe <= 3 ? 120 : 140;
}

// The vertical layout is installed here and belongs to the group box. The constructor gets it back
// with layout(), and in one place casts it to QVBoxLayout, so another kind of layout here would
// break that cast.
QGroupBox* CadreGroupe(QWidget* parent, const char* nom, const QString& titre) {
    auto* g = new QGroupBox(titre, parent);
    g->setObjectName(nom);
    new QVBoxLayout(g);
    return g;
}

} // namespace

// ---- preview parts

TPartieApercuReleve::TPartieApercuReleve(QWidget* parent, const char* nom) : QWidget(parent) {
    setObjectName(nom);
    // Only a starting colour: MAJApercuBulletin replaces it for the parts it lists.
    Fond = palette().color(QPalette::Button);
}

void TPartieApercuReleve::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Fond);
    p.setPen(Qt::gray);
    // A one pixel outline is drawn one pixel beyond the rectangle's width and height, so the
    // rectangle is shrunk by one. A part 24 wide gets its edges at columns 0 and 23 instead of
    // losing the right one.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    // A drawing routine takes the place of the text; a part that has both shows only the drawing.
    // The background and the border are already painted at this point, and the pen is black.
    if (Dessin) {
        Dessin(p);
        return;
    }
    if (Texte.empty()) return;
    QFont f = font();
    f.setPixelSize(10);
    p.setFont(f);
    p.drawText(rect().adjusted(3, 2, -3, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, win::ToQString(Texte));
}

// ---- form

TFicheMaquetteReleve::TFicheMaquetteReleve() {
    setObjectName("FicheMaquetteReleve");
    PanelModeles = vcl::Child<QWidget>(this, "PanelModeles");
    PanelTitreModeles = vcl::Child<QLabel>(PanelModeles, "PanelTitreModeles");
    PanelTitreModeles->setAutoFillBackground(true);
    PanelTitreModeles->setText(" " + TexteEcnMaquetteReleve("EcnAffMaquetteReleveTitreMaquette"));
    {
        QPalette pal = PanelTitreModeles->palette();
        // the colour of the tab shown (0x00BBGGRR); none outside the main window
        const uint32_t c = CouleurOngletCourant();
        // The red is in the low byte: 0x0080FFFF unpacks to red 255, green 255, blue 128. Zero
        // means no colour, and the palette is then left as it is.
        if (c) pal.setColor(QPalette::Window, QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
        PanelTitreModeles->setPalette(pal);
    }
    VyxPanelParam1 = vcl::Child<QWidget>(PanelModeles, "VyxPanelParam1");
    VyxPanelParam2 = vcl::Child<QWidget>(PanelModeles, "VyxPanelParam2");
    PanelHautCoinGauche = vcl::Child<QWidget>(VyxPanelParam1, "PanelHautCoinGauche");

    // the list of templates
    ListeModeles = vcl::Child<TVyxStringList>(PanelHautCoinGauche, "ListeModeles").Color(vcl::clWhite);
    ListeModeles->SetDefaultRowHeight(18);
    ListeModeles->SetFixedCols(0);
    ListeModeles->SetScrollBars(TScrollStyle::ssVertical);
    ListeModeles->SetOptions(goFixedVertLine | goFixedHorzLine | goThumbTracking);
    // The name "1" is also what Disposer uses to resize this column, so both must change together.
    // The callbacks that follow draw the title, the creation row and a template's row, and the
    // last one edits the name.
    ListeModeles->AjouterColonne(
        "1", 140,
        [](TVyxCustomList* l, int, int, vcl::TRect& r, TListVyxDrawState) {
            vcl::TCanvas& c = l->Canvas();
            c.Font.SetColor(vcl::clBlack);
            c.Font.SetStyle(vcl::fsBold);
            DessinerTexteCellule(c, r, 2, 0, TraduireCle("TvlConstMaquettes"), vcl::DT_LEFT | vcl::DT_VCENTER);
        },
        [](TVyxCustomList* l, int, int, vcl::TRect& r, TListVyxDrawState) {
            vcl::TCanvas& c = l->Canvas();
            c.Brush.Color = l->CreateColor();
            c.Font.SetColor(vcl::clNavy);
            c.Font.SetStyle(vcl::fsBold);
            c.Font.SetSize(TaillePoliceCreation());
            DessinerTexteCellule(c, r, 2, 0, TraduireCle("TvlConstNouveau"), vcl::DT_LEFT | vcl::DT_VCENTER);
        },
        [](TVyxCustomList* l, int, int, vcl::TRect& r, TListVyxDrawState etat) {
            vcl::TCanvas& c = l->Canvas();
            const bool choisie = etat & gdSelected;
            c.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
            c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
            std::string nom;
            // Reads the name of the table's current record, not of a row number. It relies on the
            // list having called SurAccederAuPremier or SurAvancer for this row beforehand.
            MaquetteReleveLireNom(nom);
            DessinerTexteCellule(c, r, 2, 0, nom, vcl::DT_LEFT | vcl::DT_VCENTER);
        },
        [this](TVyxCustomList*, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
            // EditerNom takes a plain byte by reference, so the key is copied in and the possibly
            // changed value is copied back.
            uint8_t t = touche;
            EditerNom(col, row, t, continuer);
            touche = TypeToucheDeValidation(t);
        },
        "");
    // Turns a list row into a position counted from 1. With two fixed rows, row 2 is position 1
    // and row 4 is position 3; with one fixed row, row 1 is position 1.
    auto allerA = [this](TListCoord c) {
        return T_EcnMaquetteReleve() && StockageAllerALaPosition(T_EcnMaquetteReleve(), kIndexNomMaquette, uint32_t(c.Y - ListeModeles->FixedRows() + 1));
    };
    ListeModeles->SurAccederAuPremier = [allerA](vcl::TObject*, TListCoord c) {
        allerA(c);
        return false;
    };
    // Advancing goes to the row's absolute position rather than one step on from the last record,
    // so it does not depend on where the cursor stood.
    ListeModeles->SurAvancer = [allerA](vcl::TObject*, TListCoord c) {
        allerA(c);
        return false;
    };
    // Walking the rows moves the shared table cursor. This callback and the next let the list save
    // it and put it back.
    ListeModeles->SurSauverPointeurs = [](vcl::TObject*) { StockageSauverPosition(T_EcnMaquetteReleve()); };
    ListeModeles->SurRestaurerPointeurs = [](vcl::TObject*) { StockageRestaurerPosition(T_EcnMaquetteReleve()); };
    ListeModeles->SurAccederInfoFantome = [](vcl::TObject*, int, int) {
        std::string nom;
        MaquetteReleveLireNom(nom);
        return nom;
    };
    // Refuses rows without a record and the standard template. The creation row falls in the first
    // case: with two fixed rows it is row 1, which gives position 0 and so no record. EditerNom
    // repeats the test for renames.
    ListeModeles->SurRequeteModification = [this](vcl::TObject*, TListCoord c) {
        const uint32_t m = MaquetteALaPosition(c.Y - ListeModeles->FixedRows() + 1);
        return m != 0 && m != MaquetteReleveStandard();
    };
    ListeModeles->SurSelection = [this](vcl::TObject*) { ListeModelesSurSelection(); };
    ListeModeles->SurSuppression = [this](vcl::TObject*) { ListeModelesSurSuppression(); };

    // orientation
    const struct {
        // Points to the form's member, so one loop can create both buttons and store each where it
        // belongs. The tag is 0 for portrait, and the press handler compares with that value.
        QToolButton** bouton;
        const char* nom;
        int tag;
        QStyle::StandardPixmap image;
    } orientations[] = {{&BtnPortrait, "BtnPortrait", 0, QStyle::SP_FileIcon},
                        {&BtnPaysage, "BtnPaysage", 1, QStyle::SP_DriveHDIcon}};
    for (const auto& o : orientations) {
        auto* b = new QToolButton(VyxPanelParam1);
        b->setObjectName(o.nom);
        b->setProperty("Tag", o.tag);
        b->setCheckable(true);
        // Qt applies this among buttons of the same parent, so both must stay children of
        // VyxPanelParam1 for one to release the other.
        b->setAutoExclusive(true);
        b->setIcon(style()->standardIcon(o.image));
        b->resize(30, 30);
        // Reacts to the press, before the button toggles on release. The wanted orientation is
        // therefore taken from the tag and not from the checked state.
        QObject::connect(b, &QToolButton::pressed, this, [this, b] { BtnPortraitMouseDown(b->property("Tag").toInt() == 0); });
        *o.bouton = b;
    }

    // options
    OngletParametresReleve = vcl::Child<QTabWidget>(VyxPanelParam2, "OngletParametresReleve");
    TabEnTete = vcl::Child<QWidget>(nullptr, "TabEnTete");
    TabCorps = vcl::Child<QWidget>(nullptr, "TabCorps");
    TabOrdreMatieres = vcl::Child<QWidget>(nullptr, "TabOrdreMatieres");
    TabPied = vcl::Child<QWidget>(nullptr, "TabPied");
    // The order of these four calls fixes the tab indexes: 0 header, 1 body, 2 subject order, 3
    // footer. MAJApercuBulletin, OngletParametresReleveChange and the remembered tab all depend on
    // them.
    OngletParametresReleve->addTab(TabEnTete, TexteEcnMaquetteReleve("EcnAffMaquetteReleveTabEnTete"));
    OngletParametresReleve->addTab(TabCorps, TexteEcnMaquetteReleve("EcnAffMaquetteReleveTabCorps"));
    OngletParametresReleve->addTab(TabOrdreMatieres, TexteEcnMaquetteReleve("EcnMaquetteReleveOrdreDesMatieres"));
    OngletParametresReleve->addTab(TabPied, TexteEcnMaquetteReleve("EcnAffMaquetteReleveTabPied"));

    // each group's check boxes one under the other, the option's tag on each
    struct CaseOption {
        // The address of the form's member: the box is created inside the lambda and its pointer
        // must end up in the form, where CaseDuTag looks for it.
        QCheckBox** cible;
        const char* nom;
        QString texte;
        int tag;
    };
    // Adds the boxes in the order given. Each tag selects an entry of kOptionsParTag, so a wrong
    // tag would make a box read and write another field.
    const auto cases = [](QGroupBox* g, std::initializer_list<CaseOption> options) {
        for (const CaseOption& o : options) {
            *o.cible = vcl::Child<QCheckBox>(g, o.nom).Text(o.texte).Tag(o.tag);
            g->layout()->addWidget(*o.cible);
        }
    };
    const auto T = TexteEcnMaquetteReleve;
    auto* lEntete = new QVBoxLayout(TabEnTete);
    GroupBoxEnTeteEts = CadreGroupe(TabEnTete, "GroupBoxEnTeteEts", T("EcnAffMaquetteReleveEnteteEtab"));
    CheckBoxEnteteEtablissement = vcl::Child<QCheckBox>(GroupBoxEnTeteEts, "CheckBoxEnteteEtablissement").Text(T("EcnMaquetteReleveEnTeteDeLEtablissement")).Tag(1);
    BtnPersonnaliser = vcl::Child<QPushButton>(GroupBoxEnTeteEts, "BtnPersonnaliser").Text(T("EcnMaquetteRelevePersonnaliser"));
    GroupBoxEnTeteEts->layout()->addWidget(CheckBoxEnteteEtablissement);
    GroupBoxEnTeteEts->layout()->addWidget(BtnPersonnaliser);
    GroupBoxEnTeteEleve = CadreGroupe(TabEnTete, "GroupBoxEnTeteEleve", T("EcnAffMaquetteReleveEnteteEleve"));
    cases(GroupBoxEnTeteEleve, {{&CheckBoxNoNational, "CheckBoxNoNational", T("EcnAffMaquetteReleveNoNational"), 2},
                                {&CheckBoxRegime, "CheckBoxRegime", T("EcnAffMaquetteReleveRegime"), 3},
                                {&CheckBoxRedoublant, "CheckBoxRedoublant", T("EcnAffMaquetteReleveRedoublant"), 4},
                                {&CheckBoxEtabPrecedent, "CheckBoxEtabPrecedent", T("EcnAffMaquetteReleveEtabPrecedent"), 5},
                                {&CheckBoxProfPrincipal, "CheckBoxProfPrincipal", T("EcnMaquetteReleveProfesseurPrincipal"), 6},
                                {&CheckBoxAbsences, "CheckBoxAbsences", T("EcnAffMaquetteReleveAbsences"), 7},
                                {&CheckBoxRetards, "CheckBoxRetards", T("EcnAffMaquetteReleveRetards"), 8},
                                {&CheckBoxPhoto, "CheckBoxPhoto", T("EcnAffMaquetteReleveAjouterPhotoEleve"), 9}});
    GroupBoxAdresseEnvoi = CadreGroupe(TabEnTete, "GroupBoxAdresseEnvoi", T("EcnAffMaquetteReleveAdresseEnvoi"));
    cases(GroupBoxAdresseEnvoi, {{&CheckBoxAdresseEnvoi, "CheckBoxAdresseEnvoi", T("EcnAffMaquetteReleveImprimerAdresse"), 10}});
    // These two buttons carry no tag because they are two faces of one field, AfficherPrenomNom,
    // written by their own handler. Sharing a parent is what makes them exclude each other.
    RadioButtonPrenomNom = vcl::Child<QRadioButton>(GroupBoxAdresseEnvoi, "RadioButtonPrenomNom").Text(T("EcnMaquetteRelevePrenomNom"));
    RadioButtonNomPrenom = vcl::Child<QRadioButton>(GroupBoxAdresseEnvoi, "RadioButtonNomPrenom").Text(T("EcnMaquetteReleveNomPrenom"));
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButtonPrenomNom, RadioButtonNomPrenom}) GroupBoxAdresseEnvoi->layout()->addWidget(w);
    for (QWidget* g : {GroupBoxEnTeteEts, GroupBoxEnTeteEleve, GroupBoxAdresseEnvoi}) lEntete->addWidget(g);
    lEntete->addStretch();

    auto* lCorps = new QVBoxLayout(TabCorps);
    GroupBoxDetailMoyennes = CadreGroupe(TabCorps, "GroupBoxDetailMoyennes", T("EcnAffMaquetteReleveMoyennesDevoirs"));
    cases(GroupBoxDetailMoyennes, {{&CheckBoxMoyenneDevoirs, "CheckBoxMoyenneDevoirs", T("EcnMaquetteReleveLaMoyenneDesDevoirsDe"), 11},
                                   {&CheckBoxMoyennesInfEtSup, "CheckBoxMoyennesInfEtSup", T("EcnMaquetteReleveLesMoyennesInfEtSup"), 12},
                                   {&CheckBoxMoyenneAnnuelle, "CheckBoxMoyenneAnnuelle", T("EcnMaquetteReleveLaMoyenneAnnuelleEtSon"), 13},
                                   {&CheckBoxCentrerMoyenne, "CheckBoxCentrerMoyenne", T("EcnMaquetteReleveCentrerLesMoyennesDansLes"), 14}});
    GroupBoxDetailDevoirs = CadreGroupe(TabCorps, "GroupBoxDetailDevoirs", T("EcnAffMaquetteReleveDetailDevoirs"));
    cases(GroupBoxDetailDevoirs,
          {{&CheckBoxComentaireDevoir, "CheckBoxComentaireDevoir", T("EcnMaquetteReleveLeCommentaireDuDevoirUniquement"), 15},
           {&CheckBoxCoefficientDevoir, "CheckBoxCoefficientDevoir", T("EcnMaquetteReleveLeCoefficientEtLeBareme"), 16},
           {&CheckBoxDateDevoir, "CheckBoxDateDevoir", T("EcnMaquetteReleveLaDateDuDevoir"), 17}});
    GroupBoxAppreciationsProfs = CadreGroupe(TabCorps, "GroupBoxAppreciationsProfs", T("EcnAffMaquetteReleveAppreciationsProfs"));
    cases(GroupBoxAppreciationsProfs,
          {{&CheckBoxAppreciationService, "CheckBoxAppreciationService", T("EcnMaquetteReleveAppreciationsDesServices"), 18},
           {&CheckBoxAppreciationSousService, "CheckBoxAppreciationSousService", T("EcnMaquetteReleveDetaillerLesAppreciationsParSous"), 19}});
    for (QWidget* g : {GroupBoxDetailMoyennes, GroupBoxDetailDevoirs, GroupBoxAppreciationsProfs}) lCorps->addWidget(g);
    lCorps->addStretch();

    auto* lOrdre = new QVBoxLayout(TabOrdreMatieres);
    GroupBoxDetailMatieres = CadreGroupe(TabOrdreMatieres, "GroupBoxDetailMatieres", QString());
    // This pair also stands for a single field, AppliquerOrdreMatiereBulletin: the first button
    // when it is set, the second when it is zero.
    RBParametrageBulletin = vcl::Child<QRadioButton>(GroupBoxDetailMatieres, "RBParametrageBulletin").Text(T("EcnMaquetteReleveAppliquerLeParametrageDuBulletin"));
    RBParametrageNiveau = vcl::Child<QRadioButton>(GroupBoxDetailMatieres, "RBParametrageNiveau")
                              .Text(T("EcnMaquetteReleveDefinirUnParametrageDifferentPour"));
    PanelAffichageParametrageParMatiere = vcl::Child<QWidget>(GroupBoxDetailMatieres, "PanelAffichageParametrageParMatiere");
    GroupBoxDetailMatieres->layout()->addWidget(RBParametrageBulletin);
    GroupBoxDetailMatieres->layout()->addWidget(RBParametrageNiveau);
    // The cast is needed to give a stretch factor, which the base layout's addWidget does not
    // take. The factor lets the order panel take the free height of the group.
    static_cast<QVBoxLayout*>(GroupBoxDetailMatieres->layout())->addWidget(PanelAffichageParametrageParMatiere, 1);
    lOrdre->addWidget(GroupBoxDetailMatieres);
    lOrdre->addStretch();

    auto* lPied = new QVBoxLayout(TabPied);
    GroupBoxPied = CadreGroupe(TabPied, "GroupBoxPied", QString());
    cases(GroupBoxPied, {{&CheckBoxAppreciationPiedReleve, "CheckBoxAppreciationPiedReleve", T("EcnMaquetteReleveAppreciations"), 20}});
    lPied->addWidget(GroupBoxPied);
    lPied->addStretch();

    // All twenty boxes must exist by now, since connecting a null one would fail. The signal is
    // clicked and not toggled, so the setChecked calls of ChargerMaquette do not come back as user
    // changes.
    for (int tag = 1; tag <= 20; ++tag) {
        QCheckBox* c = CaseDuTag(tag);
        QObject::connect(c, &QCheckBox::clicked, this, [this, c] { CheckBoxClick(c); });
    }
    QObject::connect(RadioButtonPrenomNom, &QRadioButton::clicked, this, [this] { RadioButtonPrenomNomClick(); });
    QObject::connect(RadioButtonNomPrenom, &QRadioButton::clicked, this, [this] { RadioButtonPrenomNomClick(); });
    // Both buttons share one handler, which reads which of them is checked rather than which one
    // was clicked.
    QObject::connect(RBParametrageBulletin, &QRadioButton::clicked, this, [this] { RBParametrageBulletinClick(); });
    QObject::connect(RBParametrageNiveau, &QRadioButton::clicked, this, [this] { RBParametrageBulletinClick(); });
    QObject::connect(BtnPersonnaliser, &QPushButton::clicked, this, [this] { BtnPersonnaliserClick(); });
    // Connected after the tabs were added, because adding the first tab already changes the
    // current index and the preview parts do not exist yet.
    QObject::connect(OngletParametresReleve, &QTabWidget::currentChanged, this, [this](int i) { OngletParametresReleveChange(i); });

    // the preview
    VyxPanelApercu = vcl::Child<QWidget>(VyxPanelParam1, "VyxPanelApercu");
    // The parts are nested: the school, pupil and address blocks lie in the header, and the photo
    // lies in the pupil block. Their coordinates in DisposerApercu are relative to those parents,
    // and hiding a parent hides what it holds.
    ApercuEntete = new TPartieApercuReleve(VyxPanelApercu, "ApercuEntete");
    ApercuCorps = new TPartieApercuReleve(VyxPanelApercu, "ApercuCorps");
    ApercuPied = new TPartieApercuReleve(VyxPanelApercu, "PanelAppreciationGenerale");
    ApercuPied->Texte = TraduireCle("EcnMaquetteReleveAppreciationGenerale");
    PanelApercuEtab = new TPartieApercuReleve(ApercuEntete, "PanelApercuEtab");
    // The logo is asked for at each painting, so a logo changed in the settings appears at the
    // next repaint without rebuilding the part.
    PanelApercuEtab->Dessin = [this](QPainter& p) {
        QImage logo = LogoEtablissement();
        // The 14 pixels kept free at the bottom hold the caption drawn below, which is shown even
        // when there is no logo.
        const QRect r = PanelApercuEtab->rect().adjusted(2, 2, -2, -14);
        if (!logo.isNull()) p.drawImage(r, logo);
        p.drawText(PanelApercuEtab->rect().adjusted(3, 0, -3, -2), Qt::AlignBottom | Qt::AlignLeft,
                   TexteEcnMaquetteReleve("EcnAffMaquetteReleveMaquetteVelmar"));
    };
    PanelApercuEleve = new TPartieApercuReleve(ApercuEntete, "PanelApercuEleve");
    PanelApercuEleve->Texte = TraduireCle("EcnAffMaquetteReleveNomEleve") + "\n" + TraduireCle("EcnAffMaquetteReleveAnnee") + " - " +
                              TraduireCle("EcnAffMaquetteReleveTrim") + "\n" + TraduireCle("EcnAffMaquetteReleveClasse");
    ApercuPhoto = new TPartieApercuReleve(PanelApercuEleve, "ApercuPhoto");
    // This grey stays, because MAJApercuBulletin does not include the photo among the parts it
    // recolours.
    ApercuPhoto->Fond = QColor(200, 200, 200);
    PanelApercuEnteteAdresse = new TPartieApercuReleve(ApercuEntete, "PanelApercuEnteteAdresse");
    PanelApercuEnteteAdresse->Texte = TraduireCle("EcnAffMaquetteReleveResp");
    ApercuMatieres = new TPartieApercuReleve(ApercuCorps, "ApercuMatieres");
    ApercuNotes = new TPartieApercuReleve(ApercuCorps, "ApercuNotes");
    ApercuAppreciations = new TPartieApercuReleve(ApercuCorps, "ApercuAppreciations");

    // The tabs and the whole panel are watched as well as the group boxes, so that moving off a
    // group box produces an event that clears its highlight.
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBoxEnTeteEts, GroupBoxEnTeteEleve, GroupBoxAdresseEnvoi,
                                                      GroupBoxDetailMoyennes, GroupBoxDetailDevoirs, GroupBoxAppreciationsProfs,
                                                      GroupBoxDetailMatieres, GroupBoxPied, TabEnTete, TabCorps, TabOrdreMatieres,
                                                      TabPied, PanelModeles}) {
        // Without tracking, Qt sends move events only while a mouse button is held.
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    // Kept for the end: a change of index calls OngletParametresReleveChange, which colours the
    // preview parts and so needs them all created.
    OngletParametresReleve->setCurrentIndex(OngletMaquetteReleveCourant >= 0 && OngletMaquetteReleveCourant <= 3 ? OngletMaquetteReleveCourant : 0);
}

// Lists the boxes in the order of kOptionsParTag, with a null at 0 so that tags start at 1. A tag
// outside 1 to 20 gives null, while callers that loop from 1 to 20 use the result untested.
QCheckBox* TFicheMaquetteReleve::CaseDuTag(int tag) const {
    QCheckBox* const cases[] = {nullptr,
                                CheckBoxEnteteEtablissement,
                                CheckBoxNoNational,
                                CheckBoxRegime,
                                CheckBoxRedoublant,
                                CheckBoxEtabPrecedent,
                                CheckBoxProfPrincipal,
                                CheckBoxAbsences,
                                CheckBoxRetards,
                                CheckBoxPhoto,
                                CheckBoxAdresseEnvoi,
                                CheckBoxMoyenneDevoirs,
                                CheckBoxMoyennesInfEtSup,
                                CheckBoxMoyenneAnnuelle,
                                CheckBoxCentrerMoyenne,
                                CheckBoxComentaireDevoir,
                                CheckBoxCoefficientDevoir,
                                CheckBoxDateDevoir,
                                CheckBoxAppreciationService,
                                CheckBoxAppreciationSousService,
                                CheckBoxAppreciationPiedReleve};
    return tag >= 1 && tag <= 20 ? cases[tag] : nullptr;
}

// Finds the group box under the pointer so that the matching part of the preview can be
// highlighted. It only observes: the event goes on to the base class and is not consumed here.
bool TFicheMaquetteReleve::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
        // a move a group box let through reaches its parents too: they find the same box
        QWidget* w = qobject_cast<QWidget*>(o);
        QGroupBox* groupe = qobject_cast<QGroupBox*>(o);
        // When the watched widget is not a group box itself, the deepest child under the pointer
        // is taken and its parents are climbed until a group box or the widget is reached. Over
        // CheckBoxRegime, for instance, the climb stops at GroupBoxEnTeteEleve.
        if (w && !groupe && e->type() == QEvent::MouseMove) {
            for (QWidget* sous = w->childAt(static_cast<QMouseEvent*>(e)->position().toPoint()); sous && sous != w;
                 sous = sous->parentWidget())
                if ((groupe = qobject_cast<QGroupBox*>(sous))) break;
        }
        // With no group box found this passes null, which removes the highlight; entering a tab or
        // the panel does so as well.
        MAJApercuBulletin(groupe);
    }
    return QWidget::eventFilter(o, e);
}

bool TFicheMaquetteReleve::ListeModifiable() {
    // Stricter than the rule for options: a connected teacher may change the options of his
    // classes' templates, but does not create, rename or delete any.
    return ProfesseurConnecte == 0 && AdministrationEcrans.AccesModification();
}

void TFicheMaquetteReleve::RemplirListeModeles() {
    const bool modifiable = ListeModifiable();
    ListeModeles->SetVyxOptions(modifiable ? (AvecCreation | AvecSuppression | AvecModification) : 0);
    // The title row, plus the creation row when the list can be changed. Row to position
    // conversions subtract this number, so it must match what is displayed.
    const int fixes = modifiable ? 2 : 1;
    // The row count is raised before the fixed rows are set, so that they do not take up the whole
    // list. With 2 rows and 2 fixed ones wanted, it first becomes 3; DefinirNombreLignes then sets
    // the real number.
    if (ListeModeles->RowCount() <= fixes) ListeModeles->SetRowCount(fixes + 1);
    ListeModeles->SetFixedRows(fixes);
    ListeModeles->DefinirNombreLignes(int(T_EcnMaquetteReleve() ? MaquettesReleveNombre() : 0), 2, 0);
}

// Selecting a template: the tabs open to it when the user may change it; the controls follow it.
void TFicheMaquetteReleve::ListeModelesSurSelection() {
    // Only the first selected row counts. With nothing selected the choice becomes 0, which
    // disables the tabs and loads default values.
    MaquetteChoisie = ListeModeles->NombreLignesSelectionnees() > 0 ? MaquetteALaPosition(ListeModeles->LigneSelectionnee(1)) : 0;
    // Leaves the table standing on the chosen template, which is how the page finds it again the
    // next time it is shown.
    if (MaquetteChoisie && T_EcnMaquetteReleve()) StockageAllerAuRecord(T_EcnMaquetteReleve(), MaquetteChoisie);
    // Only the head teacher rule is tested here. The general right to change templates is checked
    // at each click by OptionRefusee.
    const bool actifs = MaquetteChoisie != 0 && MaquetteDuProfesseur(MaquetteChoisie);
    OngletParametresReleve->setEnabled(actifs);
    BtnPortrait->setEnabled(actifs);
    BtnPaysage->setEnabled(actifs);
    ChargerMaquette();
}

void TFicheMaquetteReleve::ChargerMaquette() {
    const MaquetteReleve r = Lue(MaquetteChoisie);
    // While this is set, the option handlers return at once, so filling the controls cannot be
    // taken for a change by the user.
    ChargementEnCours = true;
    for (int tag = 1; tag <= 20; ++tag) CaseDuTag(tag)->setChecked(OptionLue(r, kOptionsParTag[tag]));
    RadioButtonPrenomNom->setChecked(r.AfficherPrenomNom != 0);
    RadioButtonNomPrenom->setChecked(r.AfficherPrenomNom == 0);
    // The order of first name and surname matters only for the posting address, so the pair is
    // available only while the address is printed.
    RadioButtonPrenomNom->setEnabled(r.AfficherAdresse != 0);
    RadioButtonNomPrenom->setEnabled(r.AfficherAdresse != 0);
    CheckBoxAppreciationSousService->setEnabled(r.AfficherAppreciations != 0);
    RBParametrageBulletin->setChecked(r.AppliquerOrdreMatiereBulletin != 0);
    RBParametrageNiveau->setChecked(r.AppliquerOrdreMatiereBulletin == 0);
    // With no template chosen the page is shown in portrait, whatever the default record holds.
    Portrait = MaquetteChoisie == 0 || r.OrientationPortrait != 0;
    BtnPortrait->setChecked(Portrait);
    BtnPaysage->setChecked(!Portrait);
    ChargementEnCours = false;
    // the subject order applies only when the report card's does not
    const bool propre = MaquetteChoisie != 0 && r.AppliquerOrdreMatiereBulletin == 0;
    PanelAffichageParametrageParMatiere->setVisible(propre);
    // With the order panel hidden the group is capped at 70 pixels, enough for its two buttons,
    // and does not spread over the tab.
    GroupBoxDetailMatieres->setMaximumHeight(propre ? QWIDGETSIZE_MAX : 70);
    DefinitionOrdreMatiereRafraichir();
    // Kept after the controls are filled, since the preview reads the check boxes and Portrait,
    // not the record.
    DisposerApercu();
}

void TFicheMaquetteReleve::CheckBoxClick(QCheckBox* c) {
    if (ChargementEnCours) return;
    const int tag = c->property("Tag").toInt();
    if (OptionRefusee(*this)) return;
    // The setter takes no record number and writes where the cursor stands, so the cursor is
    // placed on the chosen template first.
    StockageAllerAuRecord(T_EcnMaquetteReleve(), MaquetteChoisie);
    const bool valeur = c->isChecked();
    // If the table did not take the change, the stored values are loaded again so that the box
    // does not show something that was not saved.
    if (!MaquetteReleveModifierOption(kOptionsParTag[tag], valeur)) {
        ChargerMaquette();
        return;
    }
    // the option whose dependants follow it
    if (tag == 10) {
        // Tag 10 is the posting address, on which the two name order buttons depend. Their stored
        // value is left alone, so it returns when the address is switched back on.
        RadioButtonPrenomNom->setEnabled(valeur);
        RadioButtonNomPrenom->setEnabled(valeur);
    } else if (tag == 18) {
        CheckBoxAppreciationSousService->setEnabled(valeur);
        // Detail by sub-service has no meaning without the service appraisals, so turning tag 18
        // off also clears that flag in the record, but only if it was set.
        if (!valeur && Lue(MaquetteChoisie).AfficherAppreciationParSousService) {
            // The cursor is placed again because this second setter, too, writes to the current
            // record.
            StockageAllerAuRecord(T_EcnMaquetteReleve(), MaquetteChoisie);
            MaquetteReleveModifierAfficherAppreciationParSousService(false);
        }
        ChargementEnCours = true;
        // The box takes the value read back from the table rather than an assumed one, with the
        // loading flag raised around the change.
        CheckBoxAppreciationSousService->setChecked(Lue(MaquetteChoisie).AfficherAppreciationParSousService != 0);
        ChargementEnCours = false;
    }
    DisposerApercu();
}

void TFicheMaquetteReleve::RadioButtonPrenomNomClick() {
    if (ChargementEnCours) return;
    if (OptionRefusee(*this)) return;
    StockageAllerAuRecord(T_EcnMaquetteReleve(), MaquetteChoisie);
    // One flag serves both buttons: true for first name then surname, false for the reverse. The
    // reload that follows shows what was really stored.
    MaquetteReleveModifierAfficherPrenomNom(RadioButtonPrenomNom->isChecked());
    ChargerMaquette();
}

void TFicheMaquetteReleve::RBParametrageBulletinClick() {
    if (ChargementEnCours) return;
    if (OptionRefusee(*this)) return;
    StockageAllerAuRecord(T_EcnMaquetteReleve(), MaquetteChoisie);
    // The value comes from the other button: with RBParametrageNiveau checked, false is written
    // and the template has its own subject order.
    MaquetteReleveModifierAppliquerOrdreMatiereBulletin(!RBParametrageNiveau->isChecked());
    ChargerMaquette();
    // The reload has just shown or hidden the order panel, so the space given to the page has to
    // be worked out again.
    AdapterTailleEcran(true);
}

void TFicheMaquetteReleve::BtnPortraitMouseDown(bool portrait) {
    if (ChargementEnCours) return;
    if (OptionRefusee(*this)) return;
    StockageAllerAuRecord(T_EcnMaquetteReleve(), MaquetteChoisie);
    MaquetteReleveModifierOrientationPortrait(portrait);
    ChargerMaquette();
    // Comes after ChargerMaquette, which gives the preview its new size; Disposer reads that size
    // to place the list, the buttons and the tabs.
    Disposer();
}

void TFicheMaquetteReleve::OngletParametresReleveChange(int onglet) {
    // Recorded even when the page is not shown, so the choice is there for the next showing.
    OngletMaquetteReleveCourant = onglet;
    MAJApercuBulletin(nullptr);
    // The order editor is opened only when its tab is first needed on a shown page. The last test
    // prevents a second opening when the handler is called again.
    if (onglet == 2 && pageAfficheeEcnMaquetteReleve && !DefinitionOrdreMatiereOuverte()) {
        OuvrirDefinitionOrdreMatiere(PanelAffichageParametrageParMatiere, true);
        AdapterTailleEcran(true);
    }
}

void TFicheMaquetteReleve::BtnPersonnaliserClick() {
    // An entry that could not be ended keeps the user where he is, and the settings are not opened
    // over it.
    if (TerminerSaisieEnCours(false)) return;
    AdministrationEcrans.OuvrirParametresGeneraux(0, 0);
    // The school's header may have changed in the settings, and this call ends by repainting every
    // part of the preview.
    DisposerApercu();
}

// Colours in three passes, each over the one before: all listed parts neutral, those of the
// current tab white, then the one matching the group box under the pointer. Null means no
// highlight.
void TFicheMaquetteReleve::MAJApercuBulletin(QGroupBox* sousPointeur) {
    const QColor neutre = palette().color(QPalette::Button);
    for (TPartieApercuReleve* p : {ApercuEntete, ApercuCorps, ApercuPied, PanelApercuEtab, PanelApercuEleve,
                                   PanelApercuEnteteAdresse, ApercuMatieres, ApercuNotes, ApercuAppreciations})
        p->Fond = neutre;
    const int onglet = OngletParametresReleve->currentIndex();
    std::vector<TPartieApercuReleve*> actives;
    if (onglet == 0) actives = {ApercuEntete, PanelApercuEtab, PanelApercuEleve, PanelApercuEnteteAdresse};
    else if (onglet == 1 || onglet == 2) actives = {ApercuCorps, ApercuMatieres, ApercuNotes, ApercuAppreciations};
    else if (onglet == 3) actives = {ApercuPied};
    for (TPartieApercuReleve* p : actives) p->Fond = Qt::white;
    TPartieApercuReleve* surlignee = nullptr;
    if (sousPointeur == GroupBoxEnTeteEts) surlignee = PanelApercuEtab;
    else if (sousPointeur == GroupBoxEnTeteEleve) surlignee = PanelApercuEleve;
    else if (sousPointeur == GroupBoxAdresseEnvoi) surlignee = PanelApercuEnteteAdresse;
    else if (sousPointeur == GroupBoxDetailMoyennes) surlignee = ApercuMatieres;
    else if (sousPointeur == GroupBoxDetailDevoirs) surlignee = ApercuNotes;
    else if (sousPointeur == GroupBoxAppreciationsProfs) surlignee = ApercuAppreciations;
    // A part is highlighted only if it belongs to the current tab. With tab 1 shown, hovering
    // GroupBoxDetailDevoirs turns ApercuNotes yellow and leaves the other body parts white. The
    // footer and subject order boxes have no matching part.
    if (surlignee && std::find(actives.begin(), actives.end(), surlignee) != actives.end()) surlignee->Fond = kCouleurSurlignage;
    // The search goes through nested children too, so the photo inside the pupil block is
    // repainted along with the rest.
    for (QWidget* w : VyxPanelApercu->findChildren<TPartieApercuReleve*>()) w->update();
}

// The schematic transcript page: header, body and footer, their blocks shown by the options.
void TFicheMaquetteReleve::DisposerApercu() {
    QSize t = TailleApercu();
    if (!Portrait) t.transpose();
    VyxPanelApercu->resize(t);
    // The 8 pixels are the four gaps of 2 above, between and below the three bands, and the 4 are
    // the side gaps. A page of 330 by 500 thus leaves 326 by 492.
    const int h = std::min(t.height() - 8, 800), w = std::min(t.width() - 4, 600);
    // The shares are 2, 11 and 1 fourteenths, each rounded. A height of 492 gives 70, 387 and 35,
    // which add up to 492 again; the body then starts at 74 and the footer at 463.
    const int hEntete = int(h / 7.0 + 0.5), hCorps = int(h * 11 / 14.0 + 0.5), hPied = int(h / 14.0 + 0.5);
    ApercuEntete->setGeometry(2, 2, w, hEntete);
    ApercuCorps->setGeometry(2, 2 + hEntete + 2, w, hCorps);
    ApercuPied->setGeometry(2, 2 + hEntete + 2 + hCorps + 2, w, hPied);
    // In portrait the school stands above the pupil in the left half and the address takes the
    // right third: with a width of 326, 163 pixels on the left and 108 from x = 218. In landscape
    // the three stand side by side.
    if (Portrait) {
        PanelApercuEtab->setGeometry(0, 0, w / 2, hEntete / 2);
        PanelApercuEleve->setGeometry(0, hEntete / 2, w / 2, hEntete - hEntete / 2);
        PanelApercuEnteteAdresse->setGeometry(w - w / 3, 0, w / 3, hEntete);
    } else {
        PanelApercuEtab->setGeometry(0, 0, w / 3, hEntete);
        PanelApercuEleve->setGeometry(w / 3, 0, w / 3, hEntete);
        PanelApercuEnteteAdresse->setGeometry(w - w / 4, 0, w / 4, hEntete);
    }
    // Measured from the right edge of the pupil block, so that block must already have its size.
    // The height is kept from going below zero when the block is very low.
    ApercuPhoto->setGeometry(PanelApercuEleve->width() - 26, 2, 24, std::max(0, PanelApercuEleve->height() - 4));
    PanelApercuEtab->setVisible(CheckBoxEnteteEtablissement->isChecked());
    ApercuPhoto->setVisible(CheckBoxPhoto->isChecked());
    PanelApercuEnteteAdresse->setVisible(CheckBoxAdresseEnvoi->isChecked());
    ApercuPied->setVisible(CheckBoxAppreciationPiedReleve->isChecked());

    // These values are copied into the drawing routines set below, so a change to a box shows only
    // after this method runs again.
    const bool commentaire = CheckBoxComentaireDevoir->isChecked(), date = CheckBoxDateDevoir->isChecked(),
               coefficient = CheckBoxCoefficientDevoir->isChecked(), centrer = CheckBoxCentrerMoyenne->isChecked();
    const bool moyennes[3] = {CheckBoxMoyenneDevoirs->isChecked(), CheckBoxMoyennesInfEtSup->isChecked(),
                              CheckBoxMoyenneAnnuelle->isChecked()};
    // every sample row holds its text lines of 15 pixels
    const int lignes = int(commentaire) + int(date) + 2;
    // Comment and date add a line each; the other two are subject and teacher on the left,
    // coefficient and mark on the right. With both options on there are 4 lines, so a row is 60
    // pixels high.
    const int hRang = lignes * 15, hTitre = 16;
    const int classe = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4;
    const int lMatieres = classe <= 3 ? 60 : classe == 4 ? 70 : 90, lMoyenne = 28;
    int nMoyennes = 0;
    for (bool m : moyennes) nMoyennes += m;
    const bool appreciations = CheckBoxAppreciationService->isChecked();
    // Each average shown adds a 28 pixel column. In class 4 with two of them this makes 70 + 56 =
    // 126; on a width of 326 with the appraisals at 81, 119 remain for the marks.
    const int largeurMatieres = lMatieres + nMoyennes * lMoyenne;
    const int largeurAppreciations = appreciations ? w / 4 : 0;
    // The title and five rows, cut to the body's height. Rows of 60 pixels give 16 + 300 = 316,
    // which fits in a body of 387.
    const int hauteurGrille = std::min(hCorps, hTitre + 5 * hRang);
    ApercuMatieres->setGeometry(0, 0, largeurMatieres, hauteurGrille);
    ApercuNotes->setGeometry(largeurMatieres, 0, std::max(0, w - largeurMatieres - largeurAppreciations), hauteurGrille);
    // Without appraisals the width is 0 and the block is hidden, and the marks run to the right
    // edge.
    ApercuAppreciations->setGeometry(w - largeurAppreciations, 0, largeurAppreciations, hauteurGrille);
    ApercuAppreciations->setVisible(appreciations);
    // The options and sizes are copied because the routine runs at painting time, after this
    // method's local variables are gone. The block's own width and height are read from the widget
    // then.
    ApercuMatieres->Dessin = [this, lMatieres, lMoyenne, moyennes, hRang, hTitre](QPainter& p) {
        QFont f("Arial");
        f.setPixelSize(9);
        p.setFont(f);
        p.drawText(QRect(2, 0, lMatieres, hTitre), Qt::AlignVCenter, TexteEcnMaquetteReleve("EcnAffMaquetteReleveMaquetteMatieres"));
        int x = lMatieres;
        for (bool m : moyennes) {
            // An average that is off takes no column, in line with the count used for the block's
            // width; otherwise the last columns would fall outside it.
            if (!m) continue;
            p.drawLine(x, 0, x, ApercuMatieres->height());
            p.drawText(QRect(x, 0, lMoyenne, hTitre), Qt::AlignCenter, TexteEcnMaquetteReleve("EcnAffMaquetteReleveMaquetteMoyenne"));
            x += lMoyenne;
        }
        for (int r = 0; r < 5; ++r) {
            // Computed exactly as in the marks block, so the row lines of the two blocks meet.
            const int y = hTitre + r * hRang;
            p.drawLine(0, y, ApercuMatieres->width(), y);
            p.drawText(QRect(2, y, lMatieres - 2, hRang), Qt::AlignTop | Qt::AlignLeft,
                       TexteEcnMaquetteReleve("TvlConstMatiere") + " " + QString::number(r + 1) + "\n" + TexteEcnMaquetteReleve("TvlConstEnseignant") + " " +
                           QString::number(r + 1));
        }
    };
    ApercuNotes->Dessin = [this, commentaire, date, coefficient, centrer, hRang, hTitre](QPainter& p) {
        QFont f("Arial");
        f.setPixelSize(9);
        p.setFont(f);
        const int l = ApercuNotes->width() / 4;
        p.drawText(QRect(0, 0, ApercuNotes->width(), hTitre), Qt::AlignCenter, TexteEcnMaquetteReleve("EcnAffMaquetteReleveMaquetteNotes"));
        for (int r = 0; r < 5; ++r) {
            const int y0 = hTitre + r * hRang;
            p.drawLine(0, y0, ApercuNotes->width(), y0);
            // The fifth row has its upper line but no marks, so it appears on the page as a
            // subject without any.
            if (r >= 4) continue;
            for (int col = 1; col <= 4; ++col) {
                const int x = (col - 1) * l;
                // Drawn once from the title down to the bottom, so the separators cross every row
                // without being repeated.
                if (r == 0) p.drawLine(x, hTitre, x, ApercuNotes->height());
                int y = y0 + 1;
                const int hl = 15;
                // The line height here must equal the 15 pixels used for hRang, or the lines would
                // not fill their row correctly.
                if (commentaire) {
                    p.drawText(QRect(x + 1, y, l - 2, hl), Qt::AlignCenter, TexteEcnMaquetteReleve(col % 2 ? "TvlConstDM" : "TvlConstDS"));
                    y += hl;
                }
                if (date) {
                    p.fillRect(QRect(x + 1, y, l - 2, hl), ApercuNotes->palette().color(QPalette::Button));
                    p.drawText(QRect(x + 1, y, l - 2, hl), Qt::AlignCenter, QString::number(col + 10) + "/11/07");
                    y += hl;
                }
                if (coefficient) p.drawText(QRect(x + 1, y, l - 2, hl), Qt::AlignCenter, col % 2 ? "2,00" : "3,00");
                // Moves down even when the coefficient is off, since that line is counted in the
                // row height either way. With comment and date on, the mark's line starts 46
                // pixels below the top of its 60 pixel row.
                y += hl;
                QFont g = f;
                g.setBold(true);
                g.setPixelSize(11);
                p.setFont(g);
                p.drawText(QRect(x + 1, y - (centrer ? 1 : 0), l - 2, hl + 2), Qt::AlignCenter, QString::number(col + 10));
                // The next column's comment, date and coefficient use the small font, so it is
                // restored after the bold mark.
                p.setFont(f);
            }
        }
    };
    ApercuAppreciations->Dessin = [this, hTitre](QPainter& p) {
        QFont f("Arial");
        f.setPixelSize(9);
        p.setFont(f);
        p.drawText(QRect(0, 0, ApercuAppreciations->width(), hTitre), Qt::AlignCenter, TexteEcnMaquetteReleve("EcnAffMaquetteReleveAppreciations"));
        p.drawLine(0, hTitre, ApercuAppreciations->width(), hTitre);
    };
    // Applies the tab colours and repaints with the new routines. It also drops the highlight,
    // which returns at the next mouse move over a group box.
    MAJApercuBulletin(nullptr);
}

void TFicheMaquetteReleve::Disposer() {
    QWidget* hote = PanelModeles->parentWidget();
    // The layout is made from the host's size, so nothing is done while the panel has no parent.
    if (!hote) return;
    const int marge = DispositionFenetrePrincipale && DispositionFenetrePrincipale->MargeStandard > 0
                          ? DispositionFenetrePrincipale->MargeStandard
                          : 4;
    // The panel starts one margin in from the top left and runs to the host's right and bottom
    // edges. The minimum of 0 covers a host smaller than the margin.
    PanelModeles->setGeometry(marge, marge, std::max(0, hote->width() - marge), std::max(0, hote->height() - marge));
    const int l = PanelModeles->width(), h = PanelModeles->height();
    PanelTitreModeles->setGeometry(0, 0, l, 20);
    const int largeurListe = LargeurListeModeles();
    ListeModeles->EcrireLargeurColonneNommee("1", largeurListe - 4);
    const QSize apercu = VyxPanelApercu->size();
    // In portrait the list stands beside the preview: in class 4, 5 + 140 + 5 + 330 + 4 = 484. In
    // landscape it stands above, so the wider of the two needs decides: 509 for the preview
    // against 180.
    const int largeurGauche = Portrait ? 5 + largeurListe + 5 + apercu.width() + 4 : std::max(5 + apercu.width() + 4, largeurListe + 40);
    VyxPanelParam1->setGeometry(0, 22, largeurGauche, std::max(0, h - 22));
    // In portrait the list follows the panel's height, but not below 120. In landscape it is 150
    // high, which puts the preview at y = 160.
    const int hauteurListe = Portrait ? std::max(120, VyxPanelParam1->height() - 10) : 150;
    PanelHautCoinGauche->setGeometry(5, 5, largeurListe, hauteurListe);
    ListeModeles->setGeometry(0, 0, largeurListe, hauteurListe);
    // Places the two 30 pixel buttons against the right edge. With a width of 484 they start at
    // 416 and 450, leaving 4 pixels between them and 4 after the second.
    BtnPortrait->move(largeurGauche - 2 * 30 - 8, 5);
    BtnPaysage->move(largeurGauche - 30 - 4, 5);
    if (Portrait) VyxPanelApercu->move(5 + largeurListe + 5, 40);
    else VyxPanelApercu->move(5, 5 + hauteurListe + 5);
    VyxPanelParam2->setGeometry(largeurGauche + 8, 22, std::max(0, l - largeurGauche - 8), std::max(0, h - 22));
    OngletParametresReleve->setGeometry(0, 4, VyxPanelParam2->width(), std::max(0, VyxPanelParam2->height() - 4));
    // Comes after the tabs have their size, as the order editor lies inside one of them.
    DefinitionOrdreMatierePlacer();
}

// Creating (creation row) or renaming in place: trimmed, cut to 16; a name in use is refused.
void TFicheMaquetteReleve::EditerNom(int col, int row, uint8_t& touche, bool& continuer) {
    // Every early return below leaves this false; only a name accepted by the table can set it to
    // true.
    continuer = false;
    if (!T_EcnMaquetteReleve()) return;
    // The creation row has no record, so 0 stands for the template there, and the row number is
    // used only for a rename.
    const bool creation = ListeModeles->EtatSaisie & esCreation;
    const uint32_t maquette = creation ? 0 : MaquetteALaPosition(row - ListeModeles->FixedRows() + 1);
    if (!creation && (!maquette || maquette == MaquetteReleveStandard())) return;
    // Asked before the entry opens, so that a user without the right does not type a name for
    // nothing.
    if (RefuserModificationMaquettes(ListeModifiable())) return;
    std::string texte;
    if (maquette) MaquetteReleveNomDe(maquette, texte);
    TypeToucheDeValidation t = tvAucune;
    const bool valide = SaisirDansCelluleListe(*ListeModeles, TTypeDonnee::tdChaine, col, row, kLongueurSaisieNom, true, !creation,
                                               nullptr, t, texte);
    // The key that ended the entry is passed back even when the text was not validated.
    touche = t;
    if (!valide) return;
    const std::string nom = RognerEcnMaquetteReleve(texte).substr(0, kLongueurNomMaquette);
    // An empty name ends the entry without a message and without touching the table, for a
    // creation as for a rename.
    if (nom.empty()) return;
    // True means that the table accepted the name; false leads to the refusal below.
    bool pris = false;
    if (creation) {
        pris = MaquettesReleveCreer(nom);
    } else {
        StockageAllerAuRecord(T_EcnMaquetteReleve(), maquette);
        std::string ancien;
        MaquetteReleveLireNom(ancien);
        // An unchanged name counts as accepted without a write, so validating a name as it was
        // does not report it as already in use.
        pris = ancien == nom || MaquetteReleveRenommer(nom);
        // a rename the table kept silent about: the name still differs
        if (pris) {
            MaquetteReleveNomDe(maquette, ancien);
            pris = ancien == nom;
        }
    }
    if (!pris) {
        QApplication::beep();
        MessageEcnMaquetteReleve("TvlConstNomDejaDansListe");
        // Clears the key so that the caller does not act on it after a refused name.
        touche = tvAucune;
        RemplirListeModeles();
        return;
    }
    // After a creation the new record is the table's current one. Its number is taken before the
    // list is filled again, while the cursor still stands there.
    const uint32_t choisie = creation ? StockageNumeroRecordCourant(T_EcnMaquetteReleve()) : maquette;
    RemplirListeModeles();
    ListeModeles->ViderSelection();
    // The list is in name order, so a new name can move the row; the position is looked up again
    // from the record number.
    ListeModeles->SelectionnerLigne(PositionDeEcnMaquetteReleve(choisie));
    ListeModelesSurSelection();
    // Lets the list carry on with the ending key unless the entry was abandoned or left.
    continuer = FinSaisie == 0 || !(FinSaisie & (fsAbandonnee | fsSortie));
    ListeModeles->Invalidate();
}

void TFicheMaquetteReleve::ListeModelesSurSuppression() {
    if (!T_EcnMaquetteReleve() || ListeModeles->NombreLignesSelectionnees() == 0) return;
    const uint32_t maquette = MaquetteALaPosition(ListeModeles->LigneSelectionnee(1));
    if (!maquette || RefuserModificationMaquettes(ListeModifiable())) return;
    // The right has already been checked, so a user who may delete gets the precise reason why the
    // standard template stays.
    if (maquette == MaquetteReleveStandard()) {
        MessageEcnMaquetteReleve("EcnAffMaquetteReleveImpossibleDeSupprimerStandard");
    } else if (AfficherMessage(true, TraduireCle("EcnAffMaquetteReleveSuppressionConfirme"), "", gmConfirmation, mbOui | mbNon) ==
               vcl::mrYes) {
        // Confined to this block so that the cursor is put back before the list is filled again.
        TPositionSauvee garde(T_EcnMaquetteReleve());
        StockageAllerAuRecord(T_EcnMaquetteReleve(), maquette);
        MaquetteReleveSupprimer();
    }
    RemplirListeModeles();
    // Reached whether the template was deleted, kept or protected. The empty selection sets
    // MaquetteChoisie to 0, so the tabs do not keep pointing at a deleted record.
    ListeModeles->ViderSelection();
    ListeModelesSurSelection();
    ListeModeles->Invalidate();
}

// ---- page entry points

namespace {

// The templates' panel, on the template the table stands on (else the first) and the tab last shown.
TEcranAncre<TFicheMaquetteReleve> ecranMaquetteReleve = [] {
    using F = TFicheMaquetteReleve;
    // Receives the addresses of the form pointer and of the shown flag, the two variables that the
    // entry points below test.
    TEcranAncre<F> e(&FicheMaquetteReleve, &pageAfficheeEcnMaquetteReleve);
    e.HoteFacultatif = true;
    // Only the panel moves into the host; the form remains its owner object and holds the
    // handlers.
    e.SurCreer = [](F& f, QWidget* hote, int32_t) {
        f.PanelModeles->hide();
        f.PanelModeles->setParent(hote);
    };
    // The order matters: the list needs its rows before one can be selected, the selection sizes
    // the preview, and Disposer needs that size before the panel appears.
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        f.RemplirListeModeles();
        // the template the table stands on, else the first one
        uint32_t maquette = T_EcnMaquetteReleve() ? StockageNumeroRecordCourant(T_EcnMaquetteReleve()) : 0;
        // A cursor on no record, or on one missing from the name index, falls back to the first
        // template. An empty table leaves 0, and nothing is selected.
        if (!maquette || !PositionDeEcnMaquetteReleve(maquette)) maquette = MaquetteALaPosition(1);
        if (maquette) f.ListeModeles->SelectionnerLigne(PositionDeEcnMaquetteReleve(maquette));
        f.ListeModelesSurSelection();
        f.OngletParametresReleve->setCurrentIndex(OngletMaquetteReleveCourant >= 0 && OngletMaquetteReleveCourant <= 3 ? OngletMaquetteReleveCourant : 0);
        // Setting the index calls the handler only if the index changes. When the tab was already
        // 2, this direct call opens the order editor, and the handler's own test prevents opening
        // it twice.
        if (f.OngletParametresReleve->currentIndex() == 2) f.OngletParametresReleveChange(2);
        f.Disposer();
        f.PanelModeles->show();
    };
    // The panel goes back under the form, because Qt deletes a widget's children with it and the
    // host may not last as long as the form.
    e.SurRetirer = [](F& f) {
        f.PanelModeles->hide();
        FermerDefinitionOrdreMatiere();
        f.PanelModeles->setParent(&f);
    };
    return e;
}();

} // namespace

void AfficherPanelMaquetteReleve(QWidget* hote) { ecranMaquetteReleve.Afficher(hote); }
void RetirerPanelMaquetteReleve() { ecranMaquetteReleve.Retirer(); }

void ActualiserPanelMaquetteReleve() {
    TFicheMaquetteReleve* f = FicheMaquetteReleve;
    // A refresh may arrive while another page is shown, and there is then nothing to fill.
    if (!pageAfficheeEcnMaquetteReleve || !f) return;
    f->RemplirListeModeles();
    // the template may have gone on another station
    if (f->MaquetteChoisie && !PositionDeEcnMaquetteReleve(f->MaquetteChoisie)) f->ListeModeles->ViderSelection();
    f->ListeModelesSurSelection();
}

void DimensionnerPanelMaquetteReleve() {
    if (pageAfficheeEcnMaquetteReleve && FicheMaquetteReleve) FicheMaquetteReleve->Disposer();
}

void InitialiserMaquetteReleveEcran() {
    // Gives the shell what it needs to activate, leave, refresh and resize this page, under the
    // page number kPageReleveMaquettes.
    TVueCoquille v;
    v.Activer = [](QWidget* hote, int32_t) { AfficherPanelMaquetteReleve(hote); };
    v.Desactiver = RetirerPanelMaquetteReleve;
    v.Actualiser = [](int32_t) { ActualiserPanelMaquetteReleve(); };
    v.Redimensionner = DimensionnerPanelMaquetteReleve;
    InscrirePageReleve(kPageReleveMaquettes, std::move(v));
}

void FinaliserMaquetteReleveEcran() {
    ecranMaquetteReleve.Finaliser();
}

} // namespace tvl
