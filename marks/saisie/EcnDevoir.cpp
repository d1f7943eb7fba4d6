// The test dialog. The dialog keeps its values in the form until validation; the tests table's
// mutators then write them in one go (ModifierParametrageDevoir writes the lock before the
// coefficient, so a test locked here keeps the coefficient it had).
#include "marks/saisie/EcnDevoir.h"

#include <QShortcut>
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "basefile/FamillesTables.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/EntreesSelection.h"
#include "foundation/DateHeure.h"
#include "marks/saisie/SaisieDateAnnee.h"
#include "marks/saisie/EcnInfosDevoirsFacultatifs.h"
#include "marks/saisie/EcnLstService.h"
#include "marks/saisie/EcnOptionAffichageNote.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"

namespace tvl {

using namespace vcl;

// Montrer sets it before it calls FormShow. PeriodeClotureeEtDevoirNote and
// DevoirAPeriodeClotureeEtNote read the open test through it, and answer false while it is null.
TFicheDevoir* FicheDevoir = nullptr;

namespace {

// VCL colours are laid out 0x00BBGGRR: 0x0080FF is red 255, green 128, blue 0.
constexpr TColor kOrangeFacultatif = 0x0080FF;

// The result starts with all its fields at zero, so when the callback does not run the caller sees
// Classe 0, the same value as a service without a class of its own.
Service LireServiceDevoir(uint32_t numero) {
    Service s{};
    SurEnregistrement(UniteServices(), numero, [&] { s = ServiceCourant(); });
    return s;
}

// The buffer gets its default values first and is replaced as a whole when the record is read, so
// an unknown number gives a default test.
Devoir LireDevoir(uint32_t numero) {
    Devoir d{};
    DevoirInitialiserBuffer(d);
    if (const auto lu = LireEnregistrement<Devoir>(numero)) d = *lu;
    return d;
}

// An unknown class gives an empty text, which the callers show as a blank cell or panel.
std::string NomClasseEcnDevoir(uint32_t classe) {
    std::string nom;
    if (const auto lu = LireEnregistrement<Classe>(classe)) nom = lu->Nom.Texte();
    return nom;
}

std::string NomGroupeEcnDevoir(uint32_t groupe) {
    std::string nom;
    if (const auto lu = LireEnregistrement<Groupe>(groupe)) nom = lu->Nom.Texte();
    return nom;
}

// Period 0 stands for no period: the text stays empty without a lookup, and the secondary column
// is blank for a row that has none.
std::string NomPeriodeEcnDevoir(uint32_t periode) {
    std::string nom;
    if (periode != 0) RecupererNomPeriode(periode, nom);
    return nom;
}

// Start of the 365-day window used for the date field's limits and for DateDansAnneeScolaire.
double PremierJourAnneeEcnDevoir() { return LireCalendrier().PremierJour; }

TLabel* Libelle(QWidget* parent, const char* nom, int l, int t, int w) {
    auto* x = new TLabel(parent);
    x->SetName(nom);
    x->SetBounds(l, t, w, 16);
    return x;
}

TVyxPanel* PanneauEcnDevoir(QWidget* parent, const char* nom, int l, int t, int w, int h) {
    auto* p = new TVyxPanel(parent);
    p->SetName(nom);
    p->SetBounds(l, t, w, h);
    return p;
}

// A white sunken panel that looks like an input field. Nothing can be typed in it by itself:
// FormShow gives a click handler to the coefficient and scale panels only, and
// SaisirValeurSurPanneau then opens an editor over them.
TVyxPanel* Valeur(QWidget* parent, const char* nom, int l, int t, int w) {
    auto* p = PanneauEcnDevoir(parent, nom, l, t, w, 19);
    p->SetBevelOuter(TBevelCut::bvLowered);
    p->SetColor(clWhite);
    return p;
}

// A 12 by 12 colour marker, neutral at first. FormShow colours the two subject markers,
// ActualiserEtats those of the lock and of the two optional boxes.
TVyxPanel* Pastille(QWidget* parent, const char* nom, int l, int t) {
    auto* p = PanneauEcnDevoir(parent, nom, l, t, 12, 12);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetColor(clBtnFace);
    return p;
}

TButton* BoutonEcnDevoir(QWidget* parent, const char* nom, int l, int t, int w) {
    auto* b = new TButton(parent);
    b->SetName(nom);
    b->SetBounds(l, t, w, 25);
    return b;
}

TCheckBox* CaseEcnDevoir(QWidget* parent, const char* nom, int l, int t, int w) {
    auto* c = new TCheckBox(parent);
    c->SetName(nom);
    c->SetBounds(l, t, w, 18);
    return c;
}

// Callback of the walk over the sub-services: d is the vector handed over by ConstruireLignes, and
// the number comes from the current record of the services table.
bool RappelPartie(void* d) {
    static_cast<std::vector<uint32_t>*>(d)->push_back(NumeroCourant(UniteServices()));
    return false;
}

// The next period of the scheme, in cycle.
uint32_t PeriodeSuivante(uint32_t p) {
    // Trimesters turn among the three and semesters between the two. Any other period returns
    // itself, which ends the loops of PeriodeParDefautDevoir at once instead of letting them run
    // for ever.
    switch (p) {
    case kPeriodeT1: return kPeriodeT2;
    case kPeriodeT2: return kPeriodeT3;
    case kPeriodeT3: return kPeriodeT1;
    case kPeriodeS1: return kPeriodeS2;
    case kPeriodeS2: return kPeriodeS1;
    default: return p;
    }
}

// A value typed over a panel, in the range: false when cancelled or refused (the refusal said).
bool SaisirValeurSurPanneau(TVyxPanel* panneau, TNote minimum, TNote maximum, bool decimales, TNote& valeur) {
    // The editor starts from the present value, written with decimals for the coefficient and as a
    // whole number for the scale.
    std::string texte = decimales ? MoyenneEnTexte(valeur, true) : CoefficientEnTexte(valeur, false);
    TypeToucheDeValidation touche{};
    // Left and Top are relative to the panel's parent, so the editor has to be opened on
    // parentWidget with this rectangle, not on the panel itself.
    const TRect r{panneau->Left(), panneau->Top(), panneau->Left() + panneau->Width(), panneau->Top() + panneau->Height()};
    if (!SaisirNombreDansRectangle(panneau->parentWidget(), TTypeDonnee::tdReel, r, decimales ? "##0.00" : "##0", false, true, true,
                                   TesterToucheEntreeOuTabulation, touche, texte, false))
        return false;
    // Both bounds are accepted. A text without a value is refused like one out of range, and
    // valeur is written only after this test, so the caller's value is untouched whenever the
    // result is false.
    const TNote lue = TexteEnMoyenne(texte);
    if (lue == kNoteSansValeur || lue < minimum || lue > maximum) {
        AfficherMessage(true,
                        TraduireCle("EcnDevoirValeurHorsBornes") + " " + CoefficientEnTexte(minimum, decimales) + " " +
                            TraduireCle("EcnDevoirValeurHorsBornesEt") + " " + CoefficientEnTexte(maximum, decimales) + ".",
                        "", gmSimple, mbOK);
        return false;
    }
    valeur = lue;
    return true;
}

} // namespace

double DateDansAnneeScolaire(double date) {
    // The time of day is dropped and the day is brought into the 365 days from the first day of
    // the year. With a first day of 45000, 45100.75 gives 45100, 45400 gives 45364, and a date of
    // 0 gives 45000.
    const double debut = PremierJourAnneeEcnDevoir();
    return std::clamp(std::floor(date), debut, debut + 364);
}

// Tries in turn the period of the date, the period shown, then the others of the same scheme, and
// takes the first in which the service is active. ConstruireLignes uses it to fill a new test, and
// DateDevoirChange to tell whether a row still has its default.
uint32_t PeriodeParDefautDevoir(uint32_t service, double date) {
    const Service s = LireServiceDevoir(service);
    // A service without a class has no scheme to read, so scheme 1 is used.
    const uint8_t genre = s.Classe ? LireGenreNotationClasse(s.Classe) : 1;
    // a test dated in a period goes to that period: one dated 29/12 in the second trimester is no
    // first-trimester test because the first trimester is shown
    uint32_t duJour = 0;
    if (date > 0 && ConvertirPeriodeVersGenre(duJour, genre, date) && duJour != 0 && ServiceActifPourPeriodeDe(service, duJour))
        return duJour;
    // Reached when there is no date, when the date falls in no period of the scheme, or when the
    // service is not active in that period.
    const uint32_t courante = PeriodeCouranteDuGenre(AffichagePeriodes, genre);
    if (courante != 0 && ServiceActifPourPeriodeDe(service, courante)) return courante;
    std::vector<uint32_t> candidats;
    if (courante != 0) {
        // Starts after the period shown and stops on coming back to it, as that one has just been
        // refused: from the second trimester the candidates are the third, then the first.
        for (uint32_t p = PeriodeSuivante(courante); p != courante; p = PeriodeSuivante(p)) candidats.push_back(p);
    } else {
        // With no period shown, the whole cycle is tried from the first of the scheme. The test
        // sits at the end of the loop because p equals premiere at the start as well.
        const uint32_t premiere = RecupererPremierePeriodeDuGenre(genre);
        uint32_t p = premiere;
        do {
            candidats.push_back(p);
            p = PeriodeSuivante(p);
        } while (p != premiere);
    }
    for (uint32_t p : candidats)
        if (ServiceActifPourPeriodeDe(service, p)) return p;
    // No candidate is active: the period shown is returned all the same, or 0 when there is none.
    // Callers must accept 0 as no period.
    return courante;
}

// Tells whether the test has a mark for a pupil of the service's own class. A test given to a
// group can cover several classes, so the question is asked for each part.
bool DevoirANoteDansClasseDuService(uint32_t service, uint32_t devoir) {
    const uint32_t classe = LireServiceDevoir(service).Classe;
    const double date = LireDevoir(devoir).Date;
    if (classe == 0) return false;
    // Looking up each pupil's class can move these tables, so the caller's current records are
    // kept for the length of the walk.
    TPositionSauvee gc(UniteClasses().Table());
    TPositionSauvee gs(UniteServices().Table());
    struct Cherche {
        uint32_t Classe;
        double Date;
    } cherche{classe, date};
    // The pupil's class is the one on the day of the test, not today's: a pupil who has since
    // moved to another class still counts for the class where the mark was earned.
    return NotesDEleveParcourirDevoirDonne(
        devoir,
        [](void* d) {
            const auto& c = *static_cast<Cherche*>(d);
            return LireClasseEleveALaDate(NoteDEleveCourante().Eleve, c.Date) == c.Classe;
        },
        &cherche);
}

// A period is frozen only when it is closed and the test already has marks in that class. The test
// looked at is the one of the open dialog, not a parameter, and the answer is false in creation,
// for period 0 and while the rows are not built. Closure is tested first, so the marks are walked
// only for a closed period.
bool PeriodeClotureeEtDevoirNote(uint32_t service, uint32_t periode) {
    const TFicheDevoir* f = FicheDevoir;
    if (!f || f->Liens.empty() || periode == 0 || f->Creation) return false;
    return TesterClotureNotesPeriodeService(periode, service) && DevoirANoteDansClasseDuService(service, f->Devoir);
}

bool DevoirAPeriodeClotureeEtNote() { return FicheDevoir && FicheDevoir->BloqueParPeriodeCloturee(); }

// ---- The form -----------------------------------------------------------------------------------

TFicheDevoir::TFicheDevoir(bool creation, bool periodesSeules, uint32_t service)
    : Creation(creation), PeriodesSeules(periodesSeules) {
    // Builds the controls, finds the test and its service, then connects the handlers. The values
    // are filled in later by FormShow, which has to be called before the form is shown.
    SetName("FicheDevoir");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetBounds(0, 0, 285, 512);

    PanelDevoir = PanneauEcnDevoir(this, "PanelDevoir", 0, 0, 285, 80);
    LabelService = Libelle(PanelDevoir, "LabelService", 8, 6, 90);
    PanelMatiereService = Valeur(PanelDevoir, "PanelMatiereService", 100, 4, 160);
    PanelCouleurMatiereService = Pastille(PanelDevoir, "PanelCouleurMatiereService", 264, 8);
    LabelRessource = Libelle(PanelDevoir, "LabelRessource", 8, 30, 90);
    PanelNomRessource = Valeur(PanelDevoir, "PanelNomRessource", 100, 28, 160);
    LabelDevoir = Libelle(PanelDevoir, "LabelDevoir", 8, 58, 260);

    PanelInfos = PanneauEcnDevoir(this, "PanelInfos", 0, 80, 285, 300);
    PanelInfoSousService = PanneauEcnDevoir(PanelInfos, "PanelInfoSousService", 0, 0, 285, 48);
    LabelMatiereDevoir = Libelle(PanelInfoSousService, "LabelMatiereDevoir", 8, 4, 90);
    PanelMatiereDevoir = Valeur(PanelInfoSousService, "PanelMatiereDevoir", 100, 2, 160);
    PanelCouleurMatiereDevoir = Pastille(PanelInfoSousService, "PanelCouleurMatiereDevoir", 264, 6);
    LabelProfesseur = Libelle(PanelInfoSousService, "LabelProfesseur", 8, 27, 90);
    PanelNomProfesseur = Valeur(PanelInfoSousService, "PanelNomProfesseur", 100, 25, 160);

    PanelInfosDevoir = PanneauEcnDevoir(PanelInfos, "PanelInfosDevoir", 0, 48, 285, 96);
    LabelDate = Libelle(PanelInfosDevoir, "LabelDate", 8, 6, 90);
    SaisieDateDevoir = vcl::Child<TSaisieDateAnnee>(PanelInfosDevoir, "SaisieDateDevoir").Bounds(100, 3, 110, 21);
    SaisieDateDevoir->SetDropDown(true);
    Label2 = Libelle(PanelInfosDevoir, "Label2", 8, 31, 90);
    PanelCoeffDevoir = Valeur(PanelInfosDevoir, "PanelCoeffDevoir", 100, 29, 50);
    LabelBareme = Libelle(PanelInfosDevoir, "LabelBareme", 160, 31, 50);
    PanelBaremeDevoir = Valeur(PanelInfosDevoir, "PanelBaremeDevoir", 212, 29, 50);
    CBRamenerSur20 = CaseEcnDevoir(PanelInfosDevoir, "CBRamenerSur20", 8, 56, 112);
    LabelRamenerSur20 = Libelle(PanelInfosDevoir, "LabelRamenerSur20", 122, 57, 118);
    LabelRamenerSur20->SetWordWrap(true);
    LabelRamenerSur20->SetHeight(34);
    ButtonInfosMoyennes = BoutonEcnDevoir(PanelInfosDevoir, "ButtonInfosMoyennes", 246, 56, 25);

    PanelFacultatif = PanneauEcnDevoir(PanelInfos, "PanelFacultatif", 0, 144, 285, 50);
    LabelFacultatif = Libelle(PanelFacultatif, "LabelFacultatif", 8, 4, 240);
    CheckBoxBonusFacultatif = CaseEcnDevoir(PanelFacultatif, "CheckBoxBonusFacultatif", 8, 24, 110);
    PanelBonusFacultatif = Pastille(PanelFacultatif, "PanelBonusFacultatif", 118, 27);
    CheckBoxNoteFacultatif = CaseEcnDevoir(PanelFacultatif, "CheckBoxNoteFacultatif", 136, 24, 100);
    PanelNoteFacultatif = Pastille(PanelFacultatif, "PanelNoteFacultatif", 236, 27);
    ButtonInfos = BoutonEcnDevoir(PanelFacultatif, "ButtonInfos", 252, 21, 25);

    PanelInfosServices = PanneauEcnDevoir(PanelInfos, "PanelInfosServices", 0, 194, 285, 106);
    LabelPeriode = Libelle(PanelInfosServices, "LabelPeriode", 8, 2, 260);
    ListeDetailDevoir = vcl::Child<TVyxStringList>(PanelInfosServices, "ListeDetailDevoir").Bounds(8, 20, 256, 82);
    ListeDetailDevoir->SetFixedCols(0);
    // One fixed row holds the titles, so grid row 1 is Liens[0]; the painters and the editors
    // subtract FixedRows to get there.
    ListeDetailDevoir->SetFixedRows(1);
    ListeDetailDevoir->SetDefaultRowHeight(19);

    CBDevoirVerrouille = CaseEcnDevoir(this, "CBDevoirVerrouille", 8, 384, 230);
    PanelDevoirVerrouille = Pastille(this, "PanelDevoirVerrouille", 246, 387);
    PanelCommentaire = PanneauEcnDevoir(this, "PanelCommentaire", 0, 406, 285, 22);
    LabelCommentaire = Libelle(PanelCommentaire, "LabelCommentaire", 8, 4, 260);
    CommentaireDevoir = vcl::Child<TCustomEdit>(this, "CommentaireDevoir").Bounds(8, 430, 264, 21);
    BtnCreerValider = BoutonEcnDevoir(this, "BtnCreerValider", 8, 460, 80);
    BtnSupprimer = BoutonEcnDevoir(this, "BtnSupprimer", 100, 460, 80);
    BtnAnnulerFermer = BoutonEcnDevoir(this, "BtnAnnulerFermer", 192, 460, 80);

    // FormCreate
    CBRamenerSur20->SetCaption(TraduireCle("EcnDevoirCBRamenersur20"));
    LabelRamenerSur20->SetCaption(TraduireCle("EcnDevoirLabelRamenersur20"));
    ButtonInfosMoyennes->SetCaption("?");
    ButtonInfos->SetCaption("?");

    // A new test asked for on a class's part of a group service is attached to the group's
    // service, so that ConstruireLignes can offer a row for each part. If the group's service is
    // not found, the service received is kept.
    TTableStockage* ts = UniteServices().Table();
    if (Creation) {
        Service = service;
        if (ts && StockageAllerAuRecord(ts, service)) {
            // The position is saved after the move to the service received, so going on to the
            // group's service does not leave the table there.
            TPositionSauvee garde(ts);
            if (ServiceCourant().Classe != 0 && ServiceCourant().Groupe != 0 && ServiceAllerAuServiceDuGroupe())
                Service = NumeroCourant(UniteServices());
        }
    } else {
        // The test is the current record of the tests table when the dialog opens. Its number is
        // kept because later reads may move the table, and validation goes back to the record by
        // that number.
        Devoir = NumeroCourant(UniteTableDevoirs());
        Service = DevoirEnCours().Service;
    }
    // Needs the right to enter marks and, when an individual teacher is connected, a service that
    // belongs to that teacher. It is worked out once and must be known before DeclarerColonnes,
    // which gives the period columns their editors only if it is true.
    Editable = AdministrationEcrans.AutoriseSaisieNotes() &&
               (!ProfesseurIndividuelConnecte() || ServiceEstDuProfesseurDe(Service, ProfesseurConnecte));
    const double debut = PremierJourAnneeEcnDevoir();
    SaisieDateDevoir->SetMinDate(debut);
    SaisieDateDevoir->SetMaxDate(debut + 364);
    DeclarerColonnes();

    QObject::connect(BtnCreerValider, &QPushButton::clicked, [this] { BtnCreerValiderClick(); });
    QObject::connect(BtnSupprimer, &QPushButton::clicked, [this] { BtnSupprimerClick(); });
    QObject::connect(BtnAnnulerFermer, &QPushButton::clicked, [this] { SetModalResult(mrCancel); });
    // The boxes are connected to clicked, which Qt emits for the user's action and not for
    // SetChecked: one handler can untick the other box without starting that box's handler.
    QObject::connect(CBDevoirVerrouille, &QCheckBox::clicked, [this] { CBDevoirVerrouilleClick(); });
    QObject::connect(CheckBoxBonusFacultatif, &QCheckBox::clicked, [this] { CBCheckBoxBonusFacultatifClick(); });
    QObject::connect(CheckBoxNoteFacultatif, &QCheckBox::clicked, [this] { CBCheckBoxNoteFacultatifClick(); });
    QObject::connect(ButtonInfos, &QPushButton::clicked, [] { AfficherInfosDevoirsFacultatifs(0); });
    QObject::connect(ButtonInfosMoyennes, &QPushButton::clicked, [] { AfficherInfosDevoirsFacultatifs(1); });
    CommentaireDevoir->OnChange = [this](TObject*) { CommentaireDevoirChange(); };
    // Unlike clicked, dateChanged is also emitted when the program sets the date, so
    // DateDevoirChange has to ignore what happens while remplissage_ is true.
    QObject::connect(SaisieDateDevoir, &QDateEdit::dateChanged, [this] { DateDevoirChange(); });
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The name lets the coefficient and scale editors find this shortcut and switch it off while
    // they are open.
    echap->setObjectName("RaccourciAnnuler");
    QObject::connect(echap, &QShortcut::activated, [this] { SetModalResult(mrCancel); });
    BtnCreerValider->setDefault(true);
}

TFicheDevoir::~TFicheDevoir() = default;

// Declares the class column and the two period columns. The painters read Liens at each drawing
// and keep no text, so a change in a row needs only an Invalidate to appear.
void TFicheDevoir::DeclarerColonnes() {
    auto* l = ListeDetailDevoir;
    l->SupprimerColonnes();
    auto titre = [](const std::string& texte) {
        // The title is captured by value because the painter is called long after this function
        // has returned.
        return [texte](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
            auto& c = liste->Canvas();
            c.Brush.Color = liste->FixedColor();
            c.FillRect(r);
            c.Font.SetStyle(fsBold);
            c.Font.SetColor(clBlack);
            DessinerTexteCellule(c, r, 2, 0, texte, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_VCENTER);
        };
    };
    // col: 1 class, 2 main period, 3 secondary period.
    auto cellule = [this](int col) {
        return [this, col](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
            auto& c = liste->Canvas();
            const int i = row - liste->FixedRows();
            c.Brush.Color = (etat & gdSelected) ? TColor(0xF0E0D0) : clWhite;
            c.FillRect(r);
            // A row with no entry in Liens is only filled with its background. This also covers a
            // repaint after FormClose has emptied the list.
            if (i < 0 || size_t(i) >= Liens.size()) return;
            const LienDevoirSaisi& lien = Liens[size_t(i)];
            const uint32_t classe = LireServiceDevoir(lien.Service).Classe;
            // The whole row is greyed by the closure of its main period alone; the secondary
            // period does not count here. The grey is only a sign, the refusal to edit comes from
            // the period editors.
            const bool grise = TesterClotureNotesPeriodeClasse(lien.PeriodePrincipale, classe);
            const std::string texte = col == 1   ? NomClasseEcnDevoir(classe)
                                      : col == 2 ? NomPeriodeEcnDevoir(lien.PeriodePrincipale)
                                                 : NomPeriodeEcnDevoir(lien.PeriodeSecondaire);
            c.Font.SetColor(grise ? clBtnFace : clBlack);
            c.Font.SetStyle(0);
            DessinerTexteCellule(c, r, 3, 0, texte, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
        };
    };
    // Left empty without the right to edit, so the period columns then have no edit routine.
    TEditionColonne principale, secondaire;
    if (Editable) {
        // The choice is made in a selection window, so the grid is told not to go on with its own
        // editing and no validation key is passed back. The editor counts rows from 1: grid row 1
        // gives 1 - 1 + 1 = 1, that is Liens[0].
        principale = [this](TVyxCustomList*, int, int row, TypeToucheDeValidation& touche, bool& continuer) {
            continuer = false;
            touche = {};
            EditerPeriodePrincipale(row - ListeDetailDevoir->FixedRows() + 1);
        };
        secondaire = [this](TVyxCustomList*, int, int row, TypeToucheDeValidation& touche, bool& continuer) {
            continuer = false;
            touche = {};
            EditerPeriodeSecondaire(row - ListeDetailDevoir->FixedRows() + 1);
        };
    }
    l->AjouterColonne("1", 90, titre(TraduireCle("EcnDevoirEleve") + " "), nullptr, cellule(1), nullptr, "");
    l->AjouterColonne("2", 80, titre(TraduireCle("EcnDevoirPeriode1")), nullptr, cellule(2), principale, "");
    l->AjouterColonne("3", 80, titre(TraduireCle("EcnDevoirPeriode2")), nullptr, cellule(3), secondaire, "");
    l->SetVyxOptions(Editable ? AvecModification : 0);
}

// Builds one row per service part, with its periods. Liens follows the order of ServicesLignes.
// DateDesPeriodes must be set before the call, as the default periods of a new test depend on it.
void TFicheDevoir::ConstruireLignes() {
    ServicesLignes.clear();
    Liens.clear();
    const tvl::Service s = LireServiceDevoir(Service);
    // A service without a class is shown through its parts. The walk may also report the service
    // itself, which is removed so that it does not get a row beside its own parts.
    if (s.Classe == 0) {
        SurEnregistrement(UniteServices(), Service, [&] { ServiceParcourirSousServices(RappelPartie, &ServicesLignes); });
        ServicesLignes.erase(std::remove(ServicesLignes.begin(), ServicesLignes.end(), Service), ServicesLignes.end());
    }
    // A service with a class, or one without any part, gives a single row for itself, so the list
    // is never empty after this line.
    if (ServicesLignes.empty()) ServicesLignes.push_back(Service);
    // in the order of the services' key index
    auto cle = [](uint32_t numero) {
        const tvl::Service x = LireServiceDevoir(numero);
        return std::make_tuple(x.Principal, x.Matiere, x.Classe, x.Groupe, x.Professeur);
    };
    std::stable_sort(ServicesLignes.begin(), ServicesLignes.end(), [&](uint32_t a, uint32_t b) { return cle(a) < cle(b); });
    for (uint32_t partie : ServicesLignes) {
        LienDevoirSaisi lien{partie, 0, 0};
        if (Creation) {
            lien.PeriodePrincipale = PeriodeParDefautDevoir(partie, DateDesPeriodes);
        } else {
            TPositionSauvee garde(UniteRelationsDevoirService().Table());
            // A part with no relation to the test keeps 0 for both periods: its row is shown with
            // blank periods and can still be given one.
            if (RelationsDevoirServiceTrouver(Devoir, partie)) {
                lien.PeriodePrincipale = RelationDevoirServiceCourante().PeriodePrincipale;
                lien.PeriodeSecondaire = RelationDevoirServiceCourante().PeriodeSecondaire;
            }
        }
        Liens.push_back(lien);
    }
}

// One frozen period in one row, main or secondary, is enough to block the whole test, because its
// date, scale and coefficient are common to all the parts. A test being created is never blocked.
bool TFicheDevoir::BloqueParPeriodeCloturee() const {
    if (Creation || Liens.empty()) return false;
    for (const LienDevoirSaisi& l : Liens)
        if (PeriodeClotureeEtDevoirNote(l.Service, l.PeriodePrincipale) || PeriodeClotureeEtDevoirNote(l.Service, l.PeriodeSecondaire))
            return true;
    return false;
}

void TFicheDevoir::FormShow() {
    // Filling the controls sets off some of their change handlers; this flag makes the date, lock
    // and optional handlers return at once until the form is complete.
    remplissage_ = true;
    LabelService->SetCaption(TraduireCle("EcnDevoirService"));
    LabelDevoir->SetCaption(TraduireCle("EcnDevoir"));
    LabelProfesseur->SetCaption(TraduireCle("TvlConstProfesseur") + " :");
    LabelDate->SetCaption(TraduireCle("TvlConstDate") + " :");
    Label2->SetCaption(TraduireCle("EcnDevoirCoefficient"));
    LabelBareme->SetCaption(TraduireCle("EcnDevoirBareme"));
    LabelFacultatif->SetCaption(TraduireCle("EcnDevoirFacultatif"));
    LabelPeriode->SetCaption(TraduireCle("EcnDevoirPeriodes"));

    const tvl::Devoir d = Creation ? tvl::Devoir{} : LireDevoir(Devoir);
    // The values as first read are kept beside the form and handed to ModifierParametrageDevoir at
    // validation.
    DevoirLu = d;
    std::string titre;
    double date = 0;
    // Only a creation with the right to edit takes the other branch. A creation without that right
    // comes here with an empty test and is shown as a consultation.
    if (!Editable || !Creation) {
        titre = TraduireCle(Editable ? "TvlConstModification" : "TvlConstVisualisation");
        BtnCreerValider->SetCaption(TraduireCle("TvlConstValider"));
        BtnSupprimer->SetVisible(Editable && !Creation);
        Coefficient = d.Coefficient;
        // A stored scale of 0 is shown as 20.
        Bareme = d.Bareme ? d.Bareme : kNoteVingt;
        date = d.Date;
        // Bringing marks back to 20 has a meaning only for another scale. With a scale of 10 the
        // box is shown, and enabled if editing is allowed; with 20 it is disabled and unticked,
        // and hidden altogether in consultation.
        const bool autre20 = Bareme != kNoteVingt;
        CBRamenerSur20->SetVisible(Editable || autre20);
        CBRamenerSur20->SetEnabled(Editable && autre20);
        LabelRamenerSur20->SetVisible(CBRamenerSur20->Visible());
        CBRamenerSur20->SetChecked(autre20 && d.RamenerSur20);
        CBDevoirVerrouille->SetChecked(d.Verrouille);
        CBDevoirVerrouille->SetEnabled(Editable);
        // Two stored flags make the two boxes: optional with the bonus flag ticks the first,
        // optional without it ticks the second. A test that is not optional ticks neither,
        // whatever its bonus flag says.
        CheckBoxBonusFacultatif->SetChecked(d.Facultatif && d.FacultatifCommeBonus);
        CheckBoxNoteFacultatif->SetChecked(d.Facultatif && !d.FacultatifCommeBonus);
        CheckBoxBonusFacultatif->SetEnabled(Editable);
        CheckBoxNoteFacultatif->SetEnabled(Editable);
        CommentaireDevoir->SetText(tvl::CommentaireDevoir(d));
    } else {
        titre = TraduireCle("EcnDevoirCreation");
        BtnCreerValider->SetCaption(TraduireCle("TvlConstCreer"));
        BtnSupprimer->Hide();
        // The hook gives the day when one is installed, otherwise the clock does.
        date = AujourdhuiPeriodes ? AujourdhuiPeriodes() : Maintenant();
        Coefficient = kNoteUn;
        Bareme = kNoteVingt;
        CBRamenerSur20->SetChecked(false);
        CBRamenerSur20->SetEnabled(false);
        CBDevoirVerrouille->SetChecked(false);
        CheckBoxBonusFacultatif->SetChecked(false);
        CheckBoxNoteFacultatif->SetChecked(false);
    }
    LabelRamenerSur20->SetEnabled(CBRamenerSur20->Enabled());
    SetCaption(titre + " " + TraduireCle(PeriodesSeules ? "EcnDevoirPeriodeDuDevoir" : "EcnDevoirDUnDevoir"));
    CBDevoirVerrouille->SetCaption(TraduireCle("EcnDevoirVerrouille"));
    // A new test has no lock to show. The hidden box stays unticked, and that is the value the
    // creation receives.
    CBDevoirVerrouille->SetVisible(!Creation);
    PanelDevoirVerrouille->SetVisible(!Creation);
    CheckBoxBonusFacultatif->SetCaption(TraduireCle("EcnDevoirBonusFacultatif"));
    CheckBoxNoteFacultatif->SetCaption(TraduireCle("EcnDevoirNoteFacultative"));
    BtnSupprimer->SetCaption(TraduireCle("TvlConstSupprimer"));
    BtnAnnulerFermer->SetCaption(TraduireCle("TvlConstAnnuler"));
    LabelCommentaire->SetCaption(TraduireCle("EcnDevoirCommentaire"));

    // subject and its colour
    const tvl::Service s = LireServiceDevoir(Service);
    std::string matiere, sousMatiere;
    uint32_t couleur = clBtnFace;
    uint32_t numeroMatiere = 0;
    // The subject is asked of the service and not read from s.Matiere, because for a service that
    // is not principal that field is the number of a sub-subject.
    SurEnregistrement(UniteServices(), Service, [&] { numeroMatiere = ServiceDonnerMatiere(); });
    SurEnregistrement(UniteMatieres(), numeroMatiere, [&] {
        matiere = MatiereCourante().Libelle.Texte();
        couleur = LireCouleurMatiereCourante();
    });
    // Here s.Matiere is a key of the sub-subjects table; reading it as a subject would show an
    // unrelated name.
    if (!s.Principal) {
        if (const auto lu = LireEnregistrement<SousMatiere>(s.Matiere)) sousMatiere = lu->Libelle.Texte();
    }
    if (s.Principal) {
        PanelMatiereDevoir->SetCaption(matiere + "  ");
        LabelMatiereDevoir->SetCaption(TraduireCle("TvlConstMatiere") + " :");
    } else {
        PanelMatiereDevoir->SetCaption(sousMatiere + "  ");
        LabelMatiereDevoir->SetCaption(TraduireCle("EcnDevoirSousMatiere") + " :");
    }
    PanelMatiereService->SetCaption(matiere + "  ");
    PanelCouleurMatiereService->SetColor(couleur);
    PanelCouleurMatiereDevoir->SetColor(couleur);

    const bool sansProfesseur = !ModeEnseignant();
    LabelProfesseur->SetVisible(sansProfesseur);
    PanelNomProfesseur->SetVisible(sansProfesseur);
    if (sansProfesseur)
        SurEnregistrement(UniteProfesseurs(), s.Professeur, [&] {
            PanelNomProfesseur->SetCaption(ProfesseurCourant().Nom.Texte() + " " + ProfesseurCourant().Prenom.Texte());
        });

    if (s.Groupe != 0) {
        LabelRessource->SetCaption(TraduireCle("EcnDevoirElevesDuGroupe"));
        PanelNomRessource->SetCaption(NomGroupeEcnDevoir(s.Groupe));
    } else {
        LabelRessource->SetCaption(TraduireCle("EcnDevoirElevesDeLaClasse"));
        PanelNomRessource->SetCaption(NomClasseEcnDevoir(s.Classe));
    }

    // The date is brought into the year before it is set, then read back from the field, so that
    // DateDesPeriodes holds exactly the day the user sees. ConstruireLignes below relies on it.
    SaisieDateDevoir->SetDate(DateDansAnneeScolaire(date));
    SaisieDateDevoir->SetEnabled(Editable);
    DateDesPeriodes = std::floor(SaisieDateDevoir->Date());

    PanelCoeffDevoir->SetCaption(MoyenneEnTexte(Coefficient, true));
    PanelBaremeDevoir->SetCaption(CoefficientEnTexte(Bareme, false));
    // In consultation the two panels get no handler and keep the ordinary cursor.
    if (Editable) {
        PanelCoeffDevoir->OnClick = [this](TObject*) { PanelCoeffDevoirClick(); };
        PanelBaremeDevoir->OnClick = [this](TObject*) { PanelBaremeDevoirClick(); };
        PanelCoeffDevoir->SetCursor(crHandPoint);
        PanelBaremeDevoir->SetCursor(crHandPoint);
    }

    ConstruireLignes();
    ListeDetailDevoir->DefinirNombreLignes(int(Liens.size()), 2, 0);
    ListeDetailDevoir->EcrireHauteurLigne(0, 32);
    // Only the period rows and the two closing buttons stay. The hidden controls were filled all
    // the same, because validation reads and writes every value, not just the periods.
    if (PeriodesSeules) {
        PanelDevoir->Hide();
        BtnSupprimer->Hide();
        PanelInfoSousService->Hide();
        PanelInfosDevoir->Hide();
        PanelFacultatif->Hide();
        CBDevoirVerrouille->Hide();
        PanelDevoirVerrouille->Hide();
        PanelCommentaire->Hide();
        CommentaireDevoir->Hide();
        // the periods panel moves to the top of the form
        PanelInfosServices->SetParent(this);
        PanelInfosServices->SetBounds(0, 0, 285, PanelInfosServices->Height());
        // Qt hides a widget when its parent changes, so the panel must be shown again.
        PanelInfosServices->Show();
        // Possible only now that the periods panel has left it: a hidden parent would hide the
        // list too.
        PanelInfos->Hide();
        // With the panel 106 high the buttons go to 114 and, being 25 high, end at 139; the client
        // height of 106 + 25 + 40 = 171 leaves 32 below them.
        const int haut = PanelInfosServices->Height() + 8;
        BtnCreerValider->SetTop(haut);
        BtnAnnulerFermer->SetTop(haut);
        SetClientHeight(PanelInfosServices->Height() + BtnAnnulerFermer->Height() + 40);
    }
    remplissage_ = false;
    // Comes after ConstruireLignes because the blocked state is worked out from Liens, and
    // replaces the enabled states set while filling.
    ActualiserEtats();
}

void TFicheDevoir::DateDevoirChange() {
    // The periods of an existing test do not follow its date; they change only through the period
    // editors.
    if (remplissage_ || !Creation || PeriodesSeules) return;
    // The former date is needed to recognise the rows that still have their default. Take a test
    // moved from a day of the first trimester to one of the second, the service being active in
    // both: a row on the first goes to the second, a row set by hand to the third stays.
    const double avant = DateDesPeriodes;
    DateDesPeriodes = std::floor(SaisieDateDevoir->Date());
    // the rows still on the old date's period follow the new date; a period chosen by hand stays
    for (LienDevoirSaisi& lien : Liens) {
        if (lien.PeriodePrincipale != PeriodeParDefautDevoir(lien.Service, avant)) continue;
        lien.PeriodePrincipale = PeriodeParDefautDevoir(lien.Service, DateDesPeriodes);
        // The two periods of a row must differ, so a secondary period caught up by the main one is
        // removed.
        if (lien.PeriodeSecondaire == lien.PeriodePrincipale) lien.PeriodeSecondaire = 0;
    }
    ListeDetailDevoir->Invalidate();
}

// Derives the state of the controls from three conditions: the right to edit, the lock box as it
// stands in the form, and a frozen period. It must be called after any change to one of them or to
// Liens; calling it again does no harm.
void TFicheDevoir::ActualiserEtats() {
    const bool ouvert = Editable && !CBDevoirVerrouille->Checked();
    const bool bloque = BloqueParPeriodeCloturee();
    const bool libre = ouvert && !bloque;
    // The coefficient and scale panels and the box for bringing marks back to 20 are children of
    // this panel, and Qt disables them with it.
    PanelInfosDevoir->SetEnabled(libre);
    SaisieDateDevoir->SetEnabled(libre);
    CheckBoxBonusFacultatif->SetEnabled(libre);
    CheckBoxNoteFacultatif->SetEnabled(libre);
    CommentaireDevoir->SetEnabled(libre);
    PanelCommentaire->SetEnabled(libre);
    BtnSupprimer->SetEnabled(libre);
    // The period list stays usable on a locked test (each period editor refuses a closed period itself).
    PanelInfosServices->SetEnabled(Editable);
    LabelFacultatif->SetEnabled(ouvert);
    // The lock box does not depend on its own state, otherwise a locked test could not be
    // unlocked. Only a frozen period or the lack of rights holds it.
    CBDevoirVerrouille->SetEnabled(Editable && !bloque);
    // Stays enabled on a locked test, so that the unlocking or a change of period can be
    // validated.
    BtnCreerValider->SetEnabled(Editable);
    PanelDevoirVerrouille->SetColor(CBDevoirVerrouille->Checked() ? clRed : clBtnFace);
    PanelBonusFacultatif->SetColor(CheckBoxBonusFacultatif->Checked() ? clLime : clBtnFace);
    PanelNoteFacultatif->SetColor(CheckBoxNoteFacultatif->Checked() ? kOrangeFacultatif : clBtnFace);
    ListeDetailDevoir->Invalidate();
}

// The row counts from 1. A frozen period can be neither left nor chosen: the present one is tested
// before the selection window opens, the new one after.
void TFicheDevoir::EditerPeriodePrincipale(int ligne) {
    if (ligne < 1 || size_t(ligne) > Liens.size()) return;
    LienDevoirSaisi& lien = Liens[size_t(ligne - 1)];
    if (PeriodeClotureeEtDevoirNote(lien.Service, lien.PeriodePrincipale)) {
        AfficherMessage(true, TraduireCle("EcnDevoirModifierPeriodeClotureeEtDevoirNote"), "", gmSimple, mbOK);
        return;
    }
    std::vector<uint32_t> choix;
    {
        // The selection works on the current service record, so the table is moved to the row's
        // service, and the guard gives the former position back on every way out of the block, the
        // early return included.
        TPositionSauvee garde(UniteServices().Table());
        if (!StockageAllerAuRecord(UniteServices().Table(), lien.Service) || !SelectionnerPeriode(ListeDetailDevoir, false)) return;
        choix = ElementsChoisis();
    }
    // A main period cannot be removed: an empty choice or period 0 leaves the row as it was.
    if (choix.empty() || choix.front() == 0) return;
    const uint32_t periode = choix.front();
    if (PeriodeClotureeEtDevoirNote(lien.Service, periode)) {
        AfficherMessage(true, TraduireCle("EcnDevoirPeriodeClotureeEtDevoirNote"), "", gmSimple, mbOK);
        return;
    }
    lien.PeriodePrincipale = periode;
    // The main period wins: choosing the one already used as secondary empties the secondary
    // instead of refusing the choice.
    if (lien.PeriodeSecondaire == periode) lien.PeriodeSecondaire = 0;
    ActualiserEtats();
}

// Works like the main period's editor with two differences: the choice of no period is accepted,
// and a period equal to the main one is refused with a message.
void TFicheDevoir::EditerPeriodeSecondaire(int ligne) {
    if (ligne < 1 || size_t(ligne) > Liens.size()) return;
    LienDevoirSaisi& lien = Liens[size_t(ligne - 1)];
    if (PeriodeClotureeEtDevoirNote(lien.Service, lien.PeriodeSecondaire)) {
        AfficherMessage(true, TraduireCle("EcnDevoirModifierPeriodeClotureeEtDevoirNote"), "", gmSimple, mbOK);
        return;
    }
    std::vector<uint32_t> choix;
    {
        TPositionSauvee garde(UniteServices().Table());
        if (!StockageAllerAuRecord(UniteServices().Table(), lien.Service) || !SelectionnerPeriode(ListeDetailDevoir, true)) return;
        choix = ElementsChoisis();
    }
    if (choix.empty()) return;
    const uint32_t periode = choix.front();
    // Zero is tested before the comparison with the main period: in a row where both are 0 the
    // removal would otherwise be refused as a duplicate.
    if (periode == 0) {
        lien.PeriodeSecondaire = 0;
    } else if (periode == lien.PeriodePrincipale) {
        AfficherMessage(true, TraduireCle("EcnDevoirPeriodeDejaAffecteeALaPeriode1"), "", gmSimple, mbOK);
        return;
    } else if (PeriodeClotureeEtDevoirNote(lien.Service, periode)) {
        AfficherMessage(true, TraduireCle("EcnDevoirPeriodeClotureeEtDevoirNote"), "", gmSimple, mbOK);
        return;
    } else {
        lien.PeriodeSecondaire = periode;
    }
    ActualiserEtats();
}

void TFicheDevoir::PanelCoeffDevoirClick() {
    // While the editor is open, Escape must cancel the typing only. With the shortcut active it
    // would close the whole dialog, so it is switched off and back on again before any return.
    auto* echap = findChild<QShortcut*>("RaccourciAnnuler");
    if (echap) echap->setEnabled(false);
    TNote valeur = Coefficient;
    // The bounds are in 256ths: 0 to 99 * 256 = 25344, that is 0 to 99 with decimals. A
    // coefficient of 0 is allowed.
    const bool ok = SaisirValeurSurPanneau(PanelCoeffDevoir, 0, TNote(99 * 256), true, valeur);
    if (echap) echap->setEnabled(true);
    if (!ok) return;
    Coefficient = valeur;
    PanelCoeffDevoir->SetCaption(MoyenneEnTexte(Coefficient, true));
    // The focus goes to the default button, so a second Enter validates the dialog.
    BtnCreerValider->setFocus();
}

void TFicheDevoir::PanelBaremeDevoirClick() {
    auto* echap = findChild<QShortcut*>("RaccourciAnnuler");
    if (echap) echap->setEnabled(false);
    TNote valeur = Bareme;
    // The scale is a whole number from 1 to 100. It cannot be 0, which FormShow would read back as
    // 20.
    const bool ok = SaisirValeurSurPanneau(PanelBaremeDevoir, kNoteUn, TNote(100 * 256), false, valeur);
    if (echap) echap->setEnabled(true);
    if (!ok) return;
    bool garder = true;
    // Only a lower scale needs a question, as marks already entered may exceed it: from 20 down to
    // 10, a mark of 15 would be above the scale. A new test has no marks and is not asked about.
    if (!Creation && valeur < Bareme) {
        bool notes = false;
        SurEnregistrement(UniteTableDevoirs(), Devoir, [&] { notes = DevoirANotes(); });
        // When confirmations are masked by the administration settings the change is accepted
        // without a question, since garder is already true.
        if (notes && !AdministrationEcrans.MasquerConfirmations()) {
            const std::string q = TraduireCle("EcnDevoirConfirmerChangementDeBareme1") + " " + CoefficientEnTexte(valeur, false) + " " +
                                  TraduireCle("EcnDevoirConfirmerChangementDeBareme2") + "\r" +
                                  TraduireCle("EcnDevoirConfirmerChangementDeBareme3");
            garder = AfficherMessage(true, q, "", gmConfirmation, mbOui | mbNon) == mrYes;
        }
    }
    if (garder) Bareme = valeur;
    // Written again even after a refusal, from Bareme, so the panel always shows the value kept.
    PanelBaremeDevoir->SetCaption(CoefficientEnTexte(Bareme, false));
    CBRamenerSur20->SetEnabled(Bareme != kNoteVingt);
    // On 20 there is nothing to bring back, so a tick left from another scale is removed and not
    // just disabled; validation reads the tick whatever the box's state.
    if (Bareme == kNoteVingt) CBRamenerSur20->SetChecked(false);
    LabelRamenerSur20->SetEnabled(CBRamenerSur20->Enabled());
    BtnCreerValider->setFocus();
}

// The lock takes effect in the form at once by greying the other controls, but nothing is written
// to the table before validation.
void TFicheDevoir::CBDevoirVerrouilleClick() {
    if (remplissage_) return;
    if (Editable && !BloqueParPeriodeCloturee()) ActualiserEtats();
}

void TFicheDevoir::CBCheckBoxBonusFacultatifClick() {
    if (remplissage_ || !Editable || BloqueParPeriodeCloturee()) return;
    // The two boxes exclude each other, yet both may be unticked, which makes the test compulsory.
    // That is why they are not radio buttons.
    if (CheckBoxBonusFacultatif->Checked()) CheckBoxNoteFacultatif->SetChecked(false);
    ActualiserEtats();
}

void TFicheDevoir::CBCheckBoxNoteFacultatifClick() {
    if (remplissage_ || !Editable || BloqueParPeriodeCloturee()) return;
    if (CheckBoxNoteFacultatif->Checked()) CheckBoxBonusFacultatif->SetChecked(false);
    ActualiserEtats();
}

void TFicheDevoir::CommentaireDevoirChange() {
    std::string texte = CommentaireDevoir->Text();
    if (texte.size() <= kLongueurCommentaireDevoir) return;
    // The caret is read before the text is replaced and put back afterwards, at the end at most.
    // If SetText calls this handler again, the shortened text passes the length test and the
    // handler returns.
    const int position = CommentaireDevoir->SelStart();
    texte.resize(kLongueurCommentaireDevoir);
    CommentaireDevoir->SetText(texte);
    CommentaireDevoir->SetSelStart(std::min(position, int(kLongueurCommentaireDevoir)));
}

// Checks the date, gathers the form's values and writes them in a single call, for a new test or
// for the one opened. Until here the tables have not been changed by the dialog, so cancelling has
// nothing to undo.
void TFicheDevoir::BtnCreerValiderClick() {
    if (!Editable) {
        SetModalResult(mrOk);
        return;
    }
    // a date still being typed is read first; a text that is no date of the year keeps the dialog open
    if (SaisieDateDevoir->FrappeEnCours() && !SaisieDateDevoir->ResoudreFrappe()) return;
    // a text refused when the field lost the focus to this button: the dialog stays open
    if (auto* d = static_cast<TSaisieDateAnnee*>(SaisieDateDevoir); d->Refusee) {
        // The refusal counts for one click only: it is cleared here, so the next click validates
        // with the date the field then holds.
        d->Refusee = false;
        return;
    }
    const double date = std::floor(SaisieDateDevoir->Date());
    const bool bonus = CheckBoxBonusFacultatif->Checked();
    // The reverse of what FormShow does: the bonus box gives optional and bonus, the mark box
    // gives optional without bonus, and no tick gives a compulsory test.
    const bool facultatif = bonus || CheckBoxNoteFacultatif->Checked();
    std::string commentaire = CommentaireDevoir->Text();
    if (commentaire.size() > 255) commentaire.resize(255);
    if (Creation) {
        // The rows go along with the values, so each part's periods are given with the new test.
        CreerDevoir(Service, Coefficient, CBDevoirVerrouille->Checked(), date, facultatif, bonus, commentaire, Bareme,
                    CBRamenerSur20->Checked(), Liens);
    } else if (TTableStockage* t = UniteTableDevoirs().Table(); t && StockageAllerAuRecord(t, Devoir)) {
        if (commentaire.size() > kLongueurCommentaireDevoir) commentaire.resize(kLongueurCommentaireDevoir);
        // The test has just been made the current record again by its number, as the selections
        // and reads made while the dialog was open may have moved the table.
        ModifierParametrageDevoir(Coefficient, CBDevoirVerrouille->Checked(), facultatif, date, bonus, commentaire, Bareme,
                                  CBRamenerSur20->Checked(), Liens, &DevoirLu);
    }
    SetModalResult(mrOk);
}

void TFicheDevoir::BtnSupprimerClick() {
    // The button is hidden in creation and in the periods-only form, and disabled on a locked or
    // blocked test, so Devoir is the number of an existing, modifiable test here.
    if (AfficherMessage(true, TraduireCle("EcnDevoirConfirmerSuppression"), "", gmConfirmation, mbOui | mbNon) == mrYes)
        SupprimerDevoirParNumero(Devoir);
    SetModalResult(mrOk);
}

// Montrer calls it once the modal loop has ended, whatever the result. With Liens empty,
// PeriodeClotureeEtDevoirNote answers false for the closed form. The refresh of the marks display
// is requested after a cancel as well.
void TFicheDevoir::FormClose() {
    Liens.clear();
    ServicesLignes.clear();
    DemanderActualisationAffichageNotes();
}

// ---- Openers -------------------------------------------------------------------------------------

namespace {
int Montrer(bool creation, bool periodesSeules, uint32_t service) {
    // A form left by the former opening is disposed of first. It is deleted only if it was still
    // in the register of open forms; in both cases the pointer is cleared before the new one is
    // built.
    if (FicheDevoir) {
        if (DesinscrireFicheOuverte(FicheDevoir)) delete FicheDevoir;
        FicheDevoir = nullptr;
    }
    auto* f = FicheDevoir = new TFicheDevoir(creation, periodesSeules, service);
    // FicheDevoir has to point to the new form by now: FormShow ends by testing the frozen
    // periods, and that test reads the form through the global pointer.
    f->FormShow();
    const int resultat = f->ShowModal();
    f->FormClose();
    // The form is not deleted here but entered in the register with the address of its pointer;
    // the next call of Montrer takes it from there.
    InscrireFicheOuverte(f, &FicheDevoir);
    return resultat;
}
} // namespace

int CreerDevoirParFiche(uint32_t service) {
    // Service 0 asks for the one selected in the services list. With no selection, or a number
    // whose record does not exist, nothing opens and the result is the same as a cancel.
    if (service == 0) service = ServiceCourantListeServicesSelection();
    if (service == 0 || !EnregistrementExiste(UniteServices(), service)) return mrCancel;
    return Montrer(true, false, service);
}

int ModifierDevoirParFiche(bool periodesSeules) {
    TTableStockage* t = UniteTableDevoirs().Table();
    // The constructor reads the test and its service from the current record, so one must be
    // current before the form is built. The service passed on is 0 because it is used in creation
    // only.
    if (!t || StockageNumeroRecordCourant(t) == 0) return mrCancel;
    return Montrer(false, periodesSeules, 0);
}

} // namespace tvl
