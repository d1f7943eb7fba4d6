#include "schoollife/discipline/FicheSaisiePunition.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/TexteRicheCorrige.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/ChoixFonctions.h"
#include "dialogs/EntreesSelection.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/dialogs/ChoixDate.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/ControlesSaisieDiscipline.h"
#include "schoollife/discipline/DatesExecutionPunitions.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "schoollife/discipline/OutilsPunitions.h"
#include "schoollife/discipline/SelectionPersonnelPunition.h"
#include "tables/FichierBasePourTables.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"

namespace tvl {

int ModeFicheSaisiePunition = 0;

namespace {

TFicheSaisiePunition* ficheSaisiePunition = nullptr;
bool ficheSaisiePunitionCreee = false;

// The staff functions as the combos list them: by name, the inspectors' left out.
constexpr uint32_t kIndexNomFonctionsSaisiePunition = 2;

bool SaisieAutoriseePunition() { return AdministrationEcrans.AutoriseSaisiePunition(); }
TUniteTable& UnitePunitionsSaisie() { return UnitePunitions(); }

const DescripteurFicheSaisieDiscipline kDescripteurSaisiePunition{
    "FicheSaisiePunition", "EcnSaisiePunitionTitreFiche", "PanelTitreSaisiePunition", "EcnSaisiePunitionFermer", 500, 480,
    SaisieAutoriseePunition, UnitePunitionsSaisie,
};

QString TexteSaisiePunition(const char* cle) { return TexteSaisieDiscipline(cle); }
QString DateSaisiePunition(const char* prefixe, double date) { return DateSaisieDiscipline(prefixe, date); }

// Every selected punishment current in turn, its row made again when it was changed.
template <class F> void PourChaquePunitionSaisie(TFicheSaisiePunition& f, F&& action) {
    f.PourChaqueEvenement([&](uint32_t n) {
        if (!action(n)) return false;
        ActualiserLignePunition(n);
        return true;
    });
}

QWidget* SectionSaisiePunition(QWidget* parent, const char* nom, QLabel*& titre) {
    auto* s = new QWidget(parent);
    s->setObjectName(nom);
    s->setAutoFillBackground(true);
    titre = new QLabel(s);
    titre->setObjectName(QString(nom) + "Titre");
    QFont f = titre->font();
    f.setBold(true);
    titre->setFont(f);
    titre->setGeometry(5, 2, kLargeurFicheSaisieDiscipline - 20, 18);
    return s;
}

// The staff members of a function, in the function's order.
std::vector<uint32_t> MembresFonctionSaisiePunition(uint32_t fonction) {
    return NumerosDuParcours(UniteAgents(),
                             [fonction](RappelAgent rappel, void* donnees) { return AgentsParcourirFonction(fonction, rappel, donnees); });
}

bool FonctionAUnSeulMembreSaisiePunition(uint32_t fonction, uint32_t& membre) {
    membre = 0;
    if (fonction == 0 || fonction == RecupererFonctionProfesseur()) return false;
    const std::vector<uint32_t> membres = MembresFonctionSaisiePunition(fonction);
    if (membres.size() != 1) return false;
    membre = membres.front();
    return true;
}

// Every pupil file element of the punishment put on or off the parents' space; false when one refused.
bool ModifierPublicationElementsPunition(uint32_t punition, uint8_t web) {
    const std::vector<uint32_t> elements = NumerosDuParcours(UniteElementsDossier(), [punition](RappelElementDossier rappel, void* donnees) {
        return ElementsDossierParcourirDe(kElementPunition, punition, rappel, donnees);
    });
    bool ok = true;
    for (uint32_t e : elements)
        if (!SurEnregistrement(UniteElementsDossier(), e, [web] { return ElementDossierModifierWeb(web); })) ok = false;
    return ok;
}

} // namespace

TFicheSaisiePunition* FicheSaisiePunition() { return ficheSaisiePunitionCreee ? ficheSaisiePunition : nullptr; }
bool FicheSaisiePunitionCreee() { return ficheSaisiePunitionCreee; }
QWidget* PanneauSaisiePunition() { return ficheSaisiePunitionCreee && ficheSaisiePunition ? ficheSaisiePunition->PanelFondSaisie : nullptr; }

int32_t PlacesDureeExclusionPunition(uint32_t punition) {
    const auto r = LireEnregistrement<Punition>(punition);
    if (!r) return 1;
    const int32_t parJour = std::max(PlacesParJourGrille(), 1);
    const uint32_t place = uint32_t(std::max(r->PlaceExclusion, 0));
    int32_t semaine = 0;
    bool ouvre = false;
    const int32_t placeSemaine = ConvertirPlaceEnPlaceSemaine(place, semaine, ouvre);
    const int32_t placeJour = int32_t(place % uint32_t(parJour));
    int32_t n = 0;
    if (const CoursExclusion c = CoursEleveAPlaceSemaine(r->Eleve, placeSemaine, semaine); c.Cours != 0)
        n = c.PlaceSemaine + c.Duree - placeSemaine;
    else if (const uint32_t suivant = TrouverProchainCoursEleveDuJour(r->Eleve, place); suivant != 0) {
        if (const auto cours = LireEnregistrement<Cours>(suivant))
            n = int32_t(cours->Place % uint32_t(parJour)) - placeJour;
    }
    if (n <= 0 && placeJour < parJour) n = parJour - placeJour;
    return std::max(n, 1);
}

TFicheSaisiePunition::TFicheSaisiePunition(QWidget* owner) : TFicheSaisieDiscipline(kDescripteurSaisiePunition, owner) {
    const int l = kLargeurFicheSaisieDiscipline;
    PanelTitreSaisiePunition = PanelTitre;

    PanelNotification = SectionSaisiePunition(PanelFondSaisie, "PanelNotification", TitreNotification);
    LabelDate = EtiquetteSaisieDiscipline(PanelNotification, "LabelDate", 5, 26, 90);
    DTDateDemande = new TPanneauDatePunition(PanelNotification);
    DTDateDemande->setObjectName("DTDateDemande");
    DTDateDemande->setGeometry(100, 24, 110, 22);
    LabelDuree = EtiquetteSaisieDiscipline(PanelNotification, "LabelDuree", 220, 26, 70);
    CBDuree = ComboSaisieDiscipline(PanelNotification, "CBDuree", 290, 24, l - 300);
    LabelDemandeur = EtiquetteSaisieDiscipline(PanelNotification, "LabelDemandeur", 5, 52, 90);
    CBFonctionDemandeur = ComboSaisieDiscipline(PanelNotification, "CBFonctionDemandeur", 100, 50, 140);
    CBDemandeur = ComboSaisieDiscipline(PanelNotification, "CBDemandeur", 245, 50, l - 255);
    LabelMotif = EtiquetteSaisieDiscipline(PanelNotification, "LabelMotif", 5, 78, 90);
    CBMotif = ComboSaisieDiscipline(PanelNotification, "CBMotif", 100, 76, l - 210);
    BtnMotif = BoutonSaisieDiscipline(PanelNotification, "BtnMotif", "...", l - 106, 76);
    BtnElementDeDossier = BoutonSaisieDiscipline(PanelNotification, "BtnElementDeDossier", "D", l - 82, 76);
    BtnElementDeDossier->setToolTip(TexteSaisiePunition("EcnSaisiePunitionElementDeDossier"));
    BtnPublie = BoutonSaisieDiscipline(PanelNotification, "BtnPublie", "i", l - 58, 76);
    chkbPublicationDossierDansEspaceParents = new QCheckBox(PanelNotification);
    chkbPublicationDossierDansEspaceParents->setObjectName("chkbPublicationDossierDansEspaceParents");
    chkbPublicationDossierDansEspaceParents->setGeometry(100, 100, l - 110, 20);
    PanelDureeExclusion = new QWidget(PanelNotification);
    PanelDureeExclusion->setObjectName("PanelDureeExclusion");
    PanelDureeExclusion->setGeometry(0, 122, l, 26);
    LabelDureeExclusion = EtiquetteSaisieDiscipline(PanelDureeExclusion, "LabelDureeExclusion", 5, 4, 90);
    CBDureeExclusion = ComboSaisieDiscipline(PanelDureeExclusion, "CBDureeExclusion", 100, 2, 140);
    LabelTache = EtiquetteSaisieDiscipline(PanelNotification, "LabelTache", 5, 150, l - 10);
    EditCommentaireDemande = TexteRicheSaisieDiscipline(PanelNotification, "EditCommentaireDemande", 5, 168, l - 15, 44);
    LabelCirconstance = EtiquetteSaisieDiscipline(PanelNotification, "LabelCirconstance", 5, 214, l - 10);
    EditCirconstance = TexteRicheSaisieDiscipline(PanelNotification, "EditCirconstance", 5, 232, l - 15, 44);
    PanelNotification->resize(l, 280);

    PanelRealisation = SectionSaisiePunition(PanelFondSaisie, "PanelRealisation", TitreRealisation);
    LabelDateExecution = EtiquetteSaisieDiscipline(PanelRealisation, "LabelDateExecution", 5, 26, 90);
    DTDateExecution = new TPanneauDatePunition(PanelRealisation);
    DTDateExecution->setObjectName("DTDateExecution");
    DTDateExecution->setGeometry(100, 24, 110, 22);
    LabelHeure = EtiquetteSaisieDiscipline(PanelRealisation, "LabelHeure", 220, 26, 50);
    CBHeure = ComboSaisieDiscipline(PanelRealisation, "CBHeure", 270, 24, l - 280);
    LabelLieu = EtiquetteSaisieDiscipline(PanelRealisation, "LabelLieu", 5, 52, 90);
    CBLieu = ComboSaisieDiscipline(PanelRealisation, "CBLieu", 100, 50, l - 140);
    BtnSalle = BoutonSaisieDiscipline(PanelRealisation, "BtnSalle", "...", l - 34, 50);
    LabelSurveillant = EtiquetteSaisieDiscipline(PanelRealisation, "LabelSurveillant", 5, 78, 90);
    CBFonctionSurveillant = ComboSaisieDiscipline(PanelRealisation, "CBFonctionSurveillant", 100, 76, 140);
    CBSurveillant = ComboSaisieDiscipline(PanelRealisation, "CBSurveillant", 245, 76, l - 255);
    PanelRealisation->resize(l, 104);

    PanelValidation = SectionSaisiePunition(PanelFondSaisie, "PanelValidation", TitreEtat);
    RBEffectuee = new QCheckBox(PanelValidation);
    RBEffectuee->setObjectName("RBEffectuee");
    RBEffectuee->setGeometry(5, 24, 110, 20);
    RBNonEffectuee = new QCheckBox(PanelValidation);
    RBNonEffectuee->setObjectName("RBNonEffectuee");
    RBNonEffectuee->setGeometry(230, 24, l - 240, 20);
    DTDateEffective = new TPanneauDatePunition(PanelValidation);
    DTDateEffective->setObjectName("DTDateEffective");
    DTDateEffective->setGeometry(115, 23, 105, 22);
    LabelCommentaire = EtiquetteSaisieDiscipline(PanelValidation, "LabelCommentaire", 5, 48, l - 10);
    EditCommentaire = TexteRicheSaisieDiscipline(PanelValidation, "EditCommentaire", 5, 66, l - 15, 40);
    PanelValidation->resize(l, 110);

    PoserFin();

    // the labels no layout changes
    LabelDemandeur->setText(TexteSaisiePunition("EcnSaisiePunitionDemandeur"));
    LabelMotif->setText(TexteSaisiePunition("EcnSaisiePunitionMotif"));
    LabelCirconstance->setText(TexteSaisiePunition("EcnSaisiePunitionCirconstances"));
    LabelDateExecution->setText(TexteSaisiePunition("EcnSaisiePunitionDate"));
    LabelHeure->setText(TexteSaisiePunition("EcnSaisiePunitionHeure"));
    LabelLieu->setText(TexteSaisiePunition("EcnSaisiePunitionLieu"));
    LabelSurveillant->setText(TexteSaisiePunition("EcnSaisiePunitionSurveillant"));
    LabelCommentaire->setText(TexteSaisiePunition("EcnSaisiePunitionCommentaire"));
    chkbPublicationDossierDansEspaceParents->setText(TexteSaisiePunition("EcnSaisiePunitionPublierSurEspaceParents"));

    for (TTexteRicheCorrige* t : {EditCommentaireDemande, EditCirconstance, EditCommentaire}) {
        t->DefinirTexte("");
        t->BrancherCorrecteur();
    }

    // the user's changes only: filling the combos never calls a handler
    QObject::connect(CBFonctionDemandeur, &QComboBox::activated, this, [this](int) { CBFonctionDemandeurChange(); });
    QObject::connect(CBDemandeur, &QComboBox::activated, this, [this](int) { CBDemandeurChange(); });
    QObject::connect(CBDuree, &QComboBox::activated, this, [this](int) {
        if (Ligne.Genre == kGenrePunitionExclusion)
            CBHeureExclusionChange();
        else
            CBDureeChange();
    });
    QObject::connect(CBDureeExclusion, &QComboBox::activated, this, [this](int) { CBDureeExclusionChange(); });
    QObject::connect(CBMotif, &QComboBox::activated, this, [this](int) { CBMotifChange(); });
    QObject::connect(BtnMotif, &QToolButton::clicked, this, [this] { BtnMotifClick(); });
    QObject::connect(chkbPublicationDossierDansEspaceParents, &QCheckBox::clicked, this, [this] { ChkbPublicationClick(); });
    QObject::connect(CBHeure, &QComboBox::activated, this, [this](int) { CBHeureChange(); });
    QObject::connect(CBLieu, &QComboBox::activated, this, [this](int) { CBLieuChange(); });
    QObject::connect(BtnSalle, &QToolButton::clicked, this, [this] { BtnSalleClick(); });
    QObject::connect(CBFonctionSurveillant, &QComboBox::activated, this, [this](int) { CBFonctionSurveillantChange(); });
    QObject::connect(CBSurveillant, &QComboBox::activated, this, [this](int) { CBSurveillantChange(); });
    QObject::connect(RBEffectuee, &QCheckBox::clicked, this, [this] { EtatClick(RBEffectuee); });
    QObject::connect(RBNonEffectuee, &QCheckBox::clicked, this, [this] { EtatClick(RBNonEffectuee); });
    QObject::connect(BtnFixerFiche, &QToolButton::clicked, this, [this] { BtnFixerFicheClick(); });
    QObject::connect(BtnFermer, &QPushButton::clicked, this, [] { FermerFicheSaisiePunition(); });
    DTDateDemande->SurDoubleClic = [this] { DTDateDemandeDblClick(); };
    DTDateExecution->SurDoubleClic = [this] { DTDateExecutionDblClick(); };
    DTDateEffective->SurDoubleClic = [this] { DTDateEffectiveDblClick(); };

    EditCommentaireDemande->OnKeyDown = [this](vcl::TObject*, uint16_t&, vcl::TShiftState) {
        if (!Disposition) TachePendante = true;
    };
    EditCirconstance->OnKeyDown = [this](vcl::TObject*, uint16_t&, vcl::TShiftState) {
        if (!Disposition) CirconstancePendante = true;
    };
    EditCommentaire->OnKeyDown = [this](vcl::TObject*, uint16_t& touche, vcl::TShiftState) {
        if (Disposition) return;
        CommentairePendant = true;
        if (touche == vcl::VK_RETURN || touche == vcl::VK_ESCAPE) {
            touche = 0;
            // leaving the field stores the text
            CBFonctionDemandeur->setFocus(Qt::OtherFocusReason);
            EditCommentaireExit();
        }
    };
    EditCommentaireDemande->OnExit = [this](vcl::TObject*) { EditCommentaireDemandeExit(); };
    EditCirconstance->OnExit = [this](vcl::TObject*) { EditCirconstanceExit(); };
    EditCommentaire->OnExit = [this](vcl::TObject*) { EditCommentaireExit(); };

    OnClose = [this](vcl::TObject*, vcl::TCloseAction&) {
        Mode = 0;
        ModeFicheSaisiePunition = 0;
        AppliquerModeFicheSaisiePunition(false);
    };

    if (!SaisieAutoriseePunition()) {
        for (QWidget* w : std::initializer_list<QWidget*>{DTDateDemande, CBFonctionDemandeur, CBDemandeur, CBDuree, CBMotif,
                                                          chkbPublicationDossierDansEspaceParents, CBDureeExclusion,
                                                          EditCommentaireDemande, EditCirconstance, DTDateExecution, CBHeure, CBLieu,
                                                          CBFonctionSurveillant, CBSurveillant, RBEffectuee, RBNonEffectuee,
                                                          DTDateEffective, EditCommentaire})
            w->setEnabled(false);
        BtnMotif->hide();
        BtnSalle->hide();
    }
}

void TFicheSaisiePunition::closeEvent(QCloseEvent* e) {
    Close();
    e->accept();
}

TFicheSaisiePunition::~TFicheSaisiePunition() {
    if (ficheSaisiePunition == this) {
        ficheSaisiePunition = nullptr;
        ficheSaisiePunitionCreee = false;
    }
}

// ---- Filling ------------------------------------------------------------------------------------

void TFicheSaisiePunition::InitialiserCombos() {
    const QSignalBlocker b1(CBFonctionDemandeur), b2(CBFonctionSurveillant);
    RemplirComboFonctions(CBFonctionDemandeur);
    RemplirComboFonctions(CBFonctionSurveillant);
    Fonctions.assign(1, 0);
    const uint32_t ipr = RecupererFonctionIPR();
    for (uint32_t n : NumerosDansIndex(UniteFonctions(), kIndexNomFonctionsSaisiePunition))
        if (n != ipr) Fonctions.push_back(n);
    CBDemandeur->clear();
    CBSurveillant->clear();
    Demandeurs.clear();
    Surveillants.clear();

    CBDuree->clear();
    for (int32_t m = 30; m <= 300; m += 30) {
        std::string t;
        FormaterDureeDeMinutes(m, t);
        CBDuree->addItem(vcl::AnsiToQString(t));
    }

    CBMotif->clear();
    CBMotif->addItem(QString());
    Motifs.assign(1, 0);
    for (uint32_t o : MotifsSaisieDiscipline()) Motifs.push_back(o);
    for (size_t i = 1; i < Motifs.size(); ++i)
        if (const auto o = LireEnregistrement<ObjetDossier>(Motifs[i])) CBMotif->addItem(vcl::AnsiToQString(o->Libelle.Texte()));

    RemplirComboHeures();

    CBLieu->clear();
    CBLieu->addItem(QString());
    Lieux.assign(1, 0);
    for (uint32_t n : NumerosDuParcours(UniteLieuxDossier(), LieuxDossierParcourir)) Lieux.push_back(n);
    for (size_t i = 1; i < Lieux.size(); ++i) CBLieu->addItem(vcl::AnsiToQString(LieuDossierDonnerNom(Lieux[i])));
}

void TFicheSaisiePunition::RemplirComboHeures() {
    CBHeure->clear();
    const int32_t parJour = PlacesParJourGrille();
    // an execution may end the day: its last item is the end of the last place
    const int32_t n = Ligne.Genre == kGenrePunitionExclusion ? parJour - 1 : parJour;
    for (int32_t i = 0; i <= n; ++i) {
        std::string t;
        RecupererLibelleHeureDebut(i, t);
        CBHeure->addItem(vcl::AnsiToQString(t));
    }
}

void TFicheSaisiePunition::RemplirComboPersonnes(QComboBox* combo, uint32_t fonction, std::vector<uint32_t>& personnes) {
    combo->clear();
    combo->addItem(QString());
    personnes.assign(1, 0);
    std::vector<std::string> noms;
    if (fonction != 0 && fonction == RecupererFonctionProfesseur()) {
        for (uint32_t n : NumerosDuParcours(UniteProfesseurs(), ProfesseursParcourirNonHistoriques)) {
            const auto p = LireEnregistrement<Professeur>(n);
            // the base's empty teacher is nobody to choose
            if (!p || p->Nom.Texte().empty()) continue;
            personnes.push_back(n);
            noms.push_back(p->Nom.Texte() + " " + p->Prenom.Texte());
        }
    } else if (fonction != 0) {
        for (uint32_t n : MembresFonctionSaisiePunition(fonction))
            if (const auto a = LireEnregistrement<Agent>(n)) {
                personnes.push_back(n);
                noms.push_back(a->Nom.Texte() + " " + a->Prenoms.Texte());
            }
    }
    for (const std::string& n : noms) combo->addItem(vcl::AnsiToQString(n));
    combo->setCurrentIndex(0);
}

void TFicheSaisiePunition::RemplirComboDureeExclusion() {
    CBDureeExclusion->clear();
    if (Selection.Nombre != 1) return;
    const int32_t n = PlacesDureeExclusionPunition(Selection[1]);
    for (int32_t i = 1; i <= n; ++i) {
        std::string t;
        FormaterDureeDeMinutes(ConvertirPlacesEnMinutes(i), t);
        CBDureeExclusion->addItem(vcl::AnsiToQString(t));
    }
}

void TFicheSaisiePunition::DefinirTitre() {
    std::vector<uint32_t> punitions(Selection.Valeurs, Selection.Valeurs + Selection.Nombre);
    std::string titre = Ligne.LibelleNature.Texte();
    if (ElevesDesPunitions(punitions).size() > 1)
        titre += " " + TraduireCle("EcnAffSaisiePunitionElevesSelectionnes");
    else {
        titre += "  " + TraduireCle("EcnSaisiePunitionDe") + " " + Ligne.NomEleve.Texte();
        if (!Ligne.LibelleMatiere.Texte().empty()) titre += " (" + Ligne.LibelleMatiere.Texte() + ")";
        titre += " - " + Ligne.NomClasse.Texte();
    }
    LabelTitre->setText(vcl::AnsiToQString(titre));
}

void TFicheSaisiePunition::CalculerBornesDates() {
    std::vector<uint32_t> punitions(Selection.Valeurs, Selection.Valeurs + Selection.Nombre);
    BornesDatesEleves(ElevesDesPunitions(punitions), DateBasse, DateHaute);
    DateHaute = std::min(DateHaute, LireCalendrier().DernierJour);
}

void TFicheSaisiePunition::Disposer() {
    Disposition = true;
    const uint8_t genre = uint8_t(Ligne.Genre);
    const bool saisie = SaisieAutoriseePunition();
    if (!(Champs & kCommunNature)) {
        PanelFondSaisie->hide();
        Disposition = false;
        return;
    }
    SetCaption(TraduireCle("EcnSaisiePunitionTitreFiche"));
    TitreNotification->setText(TexteSaisiePunition("EcnSaisiePunitionTitreNotification"));
    TitreRealisation->setText(TexteSaisiePunition("EcnSaisiePunitionTitreRealisation"));
    TitreEtat->setText(TexteSaisiePunition("EcnSaisiePunitionTitreEtat"));
    LabelDate->setText(TexteSaisiePunition("EcnSaisiePunitionDate"));
    PanelNotification->show();
    PanelRealisation->show();
    PanelValidation->show();
    MontrerSectionEnvois(GenreSaisieDiscipline::Punitions);
    BtnSalle->setVisible(saisie);
    BtnMotif->setVisible(saisie);

    const bool exclusion = genre == kGenrePunitionExclusion, devoir = genre == kGenrePunitionDevoir;
    LabelDuree->setText(TexteSaisiePunition(exclusion ? "EcnSaisiePunitionHeure" : "EcnSaisiePunitionDuree"));
    LabelTache->setText(TexteSaisiePunition("EcnSaisiePunitionTache"));
    const bool feminin = genre == kGenrePunitionRetenue || genre == kGenrePunitionAutre;
    RBEffectuee->setText(TexteSaisiePunition(feminin ? "EcnSaisiePunitionEffectuee" : "EcnSaisiePunitionEffectue"));
    RBNonEffectuee->setText(TexteSaisiePunition(feminin ? "EcnSaisiePunitionNonEffectuee" : "EcnSaisiePunitionNonEffectue"));
    PanelRealisation->setVisible(!exclusion);
    PanelValidation->setVisible(!exclusion);
    PanelDureeExclusion->setVisible(exclusion);
    LabelDureeExclusion->setText(TexteSaisiePunition("EcnSaisiePunitionDuree"));
    LabelDuree->setVisible(!devoir);
    CBDuree->setVisible(!devoir);
    for (QWidget* w : std::initializer_list<QWidget*>{LabelHeure, CBHeure, LabelLieu, CBLieu, LabelSurveillant, CBFonctionSurveillant,
                                                      CBSurveillant})
        w->setVisible(!devoir);
    BtnSalle->setVisible(saisie && !devoir);
    LabelDateExecution->setText(TexteSaisiePunition(devoir ? "EcnSaisiePunitionDateRetour" : "EcnSaisiePunitionDate"));
    PanelRealisation->resize(PanelRealisation->width(), devoir ? 60 : 104);

    const bool dansDossier = (Champs & kCommunDansDossier) != 0;
    BtnElementDeDossier->setVisible(dansDossier);
    const bool publication = dansDossier && (Champs & kCommunPublication);
    chkbPublicationDossierDansEspaceParents->setVisible(publication);
    BtnPublie->setVisible(publication);
    chkbPublicationDossierDansEspaceParents->setChecked(Ligne.DossierPublie != 0);
    GlyphePublie = Ligne.DossierPublie ? "Info" : "InfoNonPub";
    BtnPublie->setToolTip(TexteSaisiePunition(Ligne.DossierPublie ? "EcnSaisiePunitionDossierPublie" : "EcnSaisiePunitionDossierNonPublie"));

    // ---- values
    if (!(Champs & kCommunDateDemande))
        DTDateDemande->setText(" xxx");
    else
        DTDateDemande->setText(Ligne.DateDemande == 0 ? QString() : DateSaisiePunition(" ", Ligne.DateDemande));
    DTDateDemande->setEnabled((!exclusion || CompterCours() == 0) && saisie);

    const int fonctionDemandeur = (Champs & kCommunFonctionDemandeur) ? int(Ligne.RangFonctionDemandeur) : 0;
    CBFonctionDemandeur->setCurrentIndex(fonctionDemandeur < CBFonctionDemandeur->count() ? fonctionDemandeur : 0);
    RemplirComboPersonnes(CBDemandeur, Fonctions[size_t(std::max(CBFonctionDemandeur->currentIndex(), 0))], Demandeurs);
    if (Champs & kCommunDemandeur) CBDemandeur->setCurrentIndex(std::max(IndexSaisieDiscipline(Demandeurs, Ligne.Demandeur), 0));

    if (!exclusion) {
        CBDuree->clear();
        for (int32_t m = 30; m <= 300; m += 30) {
            std::string t;
            FormaterDureeDeMinutes(m, t);
            CBDuree->addItem(vcl::AnsiToQString(t));
        }
        CBDuree->setCurrentIndex((Champs & kCommunDuree) ? int(Ligne.Duree / 30) - 1 : -1);
    } else {
        CBDuree->clear();
        const int32_t parJour = PlacesParJourGrille();
        for (int32_t i = 0; i < parJour; ++i) {
            std::string t;
            RecupererLibelleHeureDebut(i, t);
            CBDuree->addItem(vcl::AnsiToQString(t));
        }
        CBDuree->setCurrentIndex((Champs & kCommunPlaceExclusion) ? int(Ligne.PlaceJourExclusion) : -1);
        RemplirComboDureeExclusion();
        CBDureeExclusion->setEnabled(saisie && Selection.Nombre == 1);
        CBDureeExclusion->setCurrentIndex(Selection.Nombre == 1 ? int(Ligne.Duree) - 1 : -1);
    }

    uint32_t objet = 0;
    if (Champs & kCommunMotif)
        if (const auto r = LireEnregistrement<Punition>(Ligne.Punition)) objet = r->ObjetDossier;
    CBMotif->setCurrentIndex(std::max(IndexSaisieDiscipline(Motifs, objet), 0));

    // the texts of the last punishment of the selection
    if (Selection.Nombre > 0)
        if (const auto r = LireEnregistrement<Punition>(Selection[Selection.Nombre])) {
            EditCirconstance->DefinirTexte(r->Circonstance.Texte());
            EditCommentaireDemande->DefinirTexte(r->CommentaireDemande.Texte());
        }
    TachePendante = CirconstancePendante = false;

    if (!(Champs & kCommunDateExecution))
        DTDateExecution->setText("xxx");
    else
        DTDateExecution->setText(Ligne.DateExecution == 0 ? QString() : DateSaisiePunition(" ", Ligne.DateExecution));

    const int fonctionSurveillant = (Champs & kCommunFonctionSurveillant) ? int(Ligne.RangFonctionSurveillant) : 0;
    CBFonctionSurveillant->setCurrentIndex(fonctionSurveillant < CBFonctionSurveillant->count() ? fonctionSurveillant : 0);
    RemplirComboPersonnes(CBSurveillant, Fonctions[size_t(std::max(CBFonctionSurveillant->currentIndex(), 0))], Surveillants);
    if (Champs & kCommunSurveillant) CBSurveillant->setCurrentIndex(std::max(IndexSaisieDiscipline(Surveillants, Ligne.Surveillant), 0));
    CBLieu->setCurrentIndex((Champs & kCommunLieu) ? int(Ligne.RangLieu) : -1);
    RemplirComboHeures();
    CBHeure->setCurrentIndex((Champs & kCommunHeure) ? int(Ligne.Heure) - 1 : -1);

    const bool etatCommun = (Champs & kCommunEtat) != 0;
    RBEffectuee->setChecked(etatCommun && Ligne.Etat == 1);
    RBNonEffectuee->setChecked(etatCommun && Ligne.Etat == 2);
    DTDateEffective->setText((Champs & kCommunDateRealisation) && Ligne.DateRealisation != 0
                                 ? DateSaisiePunition("  ", Ligne.DateRealisation)
                                 : QString());
    DTDateEffective->setEnabled(etatCommun && Ligne.Etat == 1 && saisie);
    EditCommentaire->DefinirTexte((Champs & kCommunCommentaire) ? [this] {
        const auto r = LireEnregistrement<Punition>(Ligne.Punition);
        return r ? r->Commentaire.Texte() : std::string();
    }()
                                                                 : std::string());
    CommentairePendant = false;

    // the request's rows under the reason: the publication and the exclusion's durations only when shown
    int rangee = 102;
    if (!chkbPublicationDossierDansEspaceParents->isHidden()) {
        chkbPublicationDossierDansEspaceParents->move(100, rangee);
        rangee += 22;
    }
    if (exclusion) {
        PanelDureeExclusion->move(0, rangee);
        rangee += 26;
    }
    LabelTache->move(5, rangee);
    EditCommentaireDemande->move(5, rangee + 18);
    LabelCirconstance->move(5, rangee + 64);
    EditCirconstance->move(5, rangee + 82);
    PanelNotification->resize(PanelNotification->width(), rangee + 130);

    // the sections stacked from the top, only the visible ones counting
    int y = PanelTitreSaisiePunition->height() + 5;
    for (QWidget* s : {PanelNotification, PanelRealisation, PanelValidation, PanelPublipostage, PanelBoutonFermer}) {
        if (s->isHidden()) continue;
        s->move(0, y);
        y += s->height() + 2;
    }
    PanelFondSaisie->resize(PanelFondSaisie->width(), y + 20 - 2);
    if (Mode == 2) resize(width(), PanelFondSaisie->height() + 5);
    PanelFondSaisie->show();
    Disposition = false;
}

// ---- After each change --------------------------------------------------------------------------

namespace {

void ApresModificationSaisiePunition(TFicheSaisiePunition& f, uint32_t bits) {
    f.Champs |= bits;
    LignePunition l{};
    if (f.Appelant.LigneCourante && f.Appelant.LigneCourante(l)) f.Ligne = l;
    if (f.Appelant.Repeindre) f.Appelant.Repeindre();
}

bool PeutModifierSaisiePunition(const TFicheSaisiePunition& f) { return f.PeutModifier(); }

} // namespace

bool TFicheSaisiePunition::DepuisElevesSelectionnes() const { return Appelant.Liste == kListePunitionsEleves; }
bool TFicheSaisiePunition::DepuisListe() const { return Appelant.Liste == kListePunitions; }
void TFicheSaisiePunition::ApresEnvois() {
    // the rows show the templates and the sent marks the section wrote
    for (uint32_t i = 1; i <= Selection.Nombre; ++i) ActualiserLignePunition(Selection[i]);
    ApresModificationSaisiePunition(*this, 0);
}

void TFicheSaisiePunition::DTDateDemandeDblClick() {
    if (!PeutModifierSaisiePunition(*this)) return;
    double date = (Champs & kCommunDateDemande) && Ligne.DateDemande != 0 ? Ligne.DateDemande : DateBasse;
    if (!SaisirDateSurPlaceDiscipline(DTDateDemande, DateBasse, DateHaute, date)) return;
    PourChaquePunitionSaisie(*this, [date](uint32_t) { return PunitionModifierDateDemande(date); });
    DTDateDemande->setText(DateSaisiePunition(" ", date));
    ApresModificationSaisiePunition(*this, kCommunDateDemande);
}

namespace {

// A requester's or a supervisor's function chosen: the function's only member becomes the person
// of each punishment; otherwise the person goes and the rows keep the function alone.
void ChangerFonctionPersonneSaisiePunition(TFicheSaisiePunition& f, QComboBox* cbFonction, QComboBox* cbPersonne,
                                           std::vector<uint32_t>& personnes, uint32_t rangLigne, bool surveillant) {
    const int item = std::max(cbFonction->currentIndex(), 0);
    const uint32_t fonction = f.Fonctions[size_t(item)];
    f.RemplirComboPersonnes(cbPersonne, fonction, personnes);
    uint32_t bits = surveillant ? kCommunFonctionSurveillant : kCommunFonctionDemandeur;
    if (uint32_t(item) != rangLigne) {
        uint32_t membre = 0;
        const bool seul = FonctionAUnSeulMembreSaisiePunition(fonction, membre);
        PourChaquePunitionSaisie(f, [&](uint32_t) {
            const Punition& r = PunitionCourante();
            if (seul) return surveillant ? PunitionModifierSurveillant(membre, 0) : PunitionModifierDemandeur(membre, 0);
            const bool aUnePersonne = surveillant ? (r.AgentSurveillant || r.ProfesseurSurveillant)
                                                  : (r.AgentDemandeur || r.ProfesseurDemandeur);
            if (!aUnePersonne) return false;
            return surveillant ? PunitionModifierSurveillant(0, 0) : PunitionModifierDemandeur(0, 0);
        });
        if (seul) {
            cbPersonne->setCurrentIndex(std::max(IndexSaisieDiscipline(personnes, membre), 0));
        } else if (surveillant)
            AffecterFonctionSurveillantLignes(f.Ligne, uint32_t(item), f.Selection);
        else
            AffecterFonctionDemandeurLignes(f.Ligne, uint32_t(item), f.Selection);
        // every punishment now has the same person: the member, or nobody
        bits |= surveillant ? kCommunSurveillant : kCommunDemandeur;
    }
    ApresModificationSaisiePunition(f, bits);
}

void ChangerPersonneSaisiePunition(TFicheSaisiePunition& f, QComboBox* cbFonction, QComboBox* cbPersonne,
                                   const std::vector<uint32_t>& personnes, bool surveillant) {
    const uint32_t fonction = f.Fonctions[size_t(std::max(cbFonction->currentIndex(), 0))];
    const int item = std::max(cbPersonne->currentIndex(), 0);
    const uint32_t personne = size_t(item) < personnes.size() ? personnes[size_t(item)] : 0;
    const bool professeur = personne != 0 && fonction == RecupererFonctionProfesseur();
    const uint32_t agent = professeur ? 0 : personne, prof = professeur ? personne : 0;
    PourChaquePunitionSaisie(f, [&](uint32_t) {
        return surveillant ? PunitionModifierSurveillant(agent, prof) : PunitionModifierDemandeur(agent, prof);
    });
    ApresModificationSaisiePunition(f, surveillant ? kCommunSurveillant : kCommunDemandeur);
}

} // namespace

void TFicheSaisiePunition::CBFonctionDemandeurChange() {
    if (!PeutModifierSaisiePunition(*this)) return;
    ChangerFonctionPersonneSaisiePunition(*this, CBFonctionDemandeur, CBDemandeur, Demandeurs, Ligne.RangFonctionDemandeur, false);
}
void TFicheSaisiePunition::CBDemandeurChange() {
    if (!PeutModifierSaisiePunition(*this)) return;
    ChangerPersonneSaisiePunition(*this, CBFonctionDemandeur, CBDemandeur, Demandeurs, false);
}
void TFicheSaisiePunition::CBFonctionSurveillantChange() {
    if (!PeutModifierSaisiePunition(*this)) return;
    ChangerFonctionPersonneSaisiePunition(*this, CBFonctionSurveillant, CBSurveillant, Surveillants, Ligne.RangFonctionSurveillant,
                                          true);
}
void TFicheSaisiePunition::CBSurveillantChange() {
    if (!PeutModifierSaisiePunition(*this)) return;
    ChangerPersonneSaisiePunition(*this, CBFonctionSurveillant, CBSurveillant, Surveillants, true);
}

void TFicheSaisiePunition::CBDureeChange() {
    if (!PeutModifierSaisiePunition(*this) || CBDuree->currentIndex() < 0) return;
    const int32_t duree = (CBDuree->currentIndex() + 1) * 30;
    PourChaquePunitionSaisie(*this, [duree](uint32_t) {
        Punition r = PunitionCourante();
        r.Duree = duree;
        return PunitionModifier(r);
    });
    ApresModificationSaisiePunition(*this, kCommunDuree);
}

void TFicheSaisiePunition::CBHeureExclusionChange() {
    if (!PeutModifierSaisiePunition(*this) || CBDuree->currentIndex() < 0) return;
    const uint32_t item = uint32_t(CBDuree->currentIndex());
    PourChaquePunitionSaisie(*this, [item](uint32_t) {
        return PunitionModifierPlaceExclusion(int32_t(ConvertirDateEnPlace(PunitionCourante().DateDemande) + item));
    });
    ApresModificationSaisiePunition(*this, kCommunPlaceExclusion);
    // another course, another subject (the title names it), other durations
    DefinirTitre();
    Disposer();
}

void TFicheSaisiePunition::CBDureeExclusionChange() {
    if (!PeutModifierSaisiePunition(*this) || CBDureeExclusion->currentIndex() < 0) return;
    const int32_t duree = CBDureeExclusion->currentIndex() + 1;
    PourChaquePunitionSaisie(*this, [duree](uint32_t) { return PunitionModifierDuree(duree); });
    ApresModificationSaisiePunition(*this, 0);
}

void TFicheSaisiePunition::CBMotifChange() {
    if (!PeutModifierSaisiePunition(*this)) return;
    const int item = std::max(CBMotif->currentIndex(), 0);
    const uint32_t objet = size_t(item) < Motifs.size() ? Motifs[size_t(item)] : 0;
    PourChaquePunitionSaisie(*this, [objet](uint32_t) { return PunitionModifierObjetDossier(objet); });
    // filed or taken out of a pupil file: what the publication shows follows
    const ChampsCommunsPunitions calcules = CalculerChampsCommunsPunitions(Selection);
    Champs = (Champs & ~(kCommunDansDossier | kCommunPublication)) | (calcules & (kCommunDansDossier | kCommunPublication));
    ApresModificationSaisiePunition(*this, kCommunMotif);
    Disposer();
}

void TFicheSaisiePunition::BtnMotifClick() {
    if (!PeutModifierSaisiePunition(*this)) return;
    uint32_t objet = 0;
    if (const int item = CBMotif->currentIndex(); item > 0 && size_t(item) < Motifs.size()) objet = Motifs[size_t(item)];
    if (!SelectionnerObjetDossier(this, 0, objet)) return;
    Disposition = true;
    InitialiserCombos();
    Disposition = false;
    CBMotif->setCurrentIndex(std::max(IndexSaisieDiscipline(Motifs, objet), 0));
    CBMotifChange();
}

namespace {

template <class F>
void EnregistrerTexteSaisiePunition(TFicheSaisiePunition& f, TTexteRicheCorrige* zone, bool& pendant, uint32_t bit, F&& modifier) {
    if (!pendant) return;
    pendant = false;
    if (!SaisieAutoriseePunition()) return;
    const std::string texte = zone->Texte().substr(0, kLongueurTexteSaisieDiscipline);
    PourChaquePunitionSaisie(f, [&](uint32_t) { return modifier(texte); });
    ApresModificationSaisiePunition(f, bit);
}

} // namespace

void TFicheSaisiePunition::EditCirconstanceExit() {
    EnregistrerTexteSaisiePunition(*this, EditCirconstance, CirconstancePendante, kCommunCirconstance,
                                   [](const std::string& t) { return PunitionModifierCirconstance(t); });
}
void TFicheSaisiePunition::EditCommentaireDemandeExit() {
    EnregistrerTexteSaisiePunition(*this, EditCommentaireDemande, TachePendante, kCommunTache,
                                   [](const std::string& t) { return PunitionModifierCommentaireDemande(t); });
}
void TFicheSaisiePunition::EditCommentaireExit() {
    EnregistrerTexteSaisiePunition(*this, EditCommentaire, CommentairePendant, kCommunCommentaire,
                                   [](const std::string& t) { return PunitionModifierCommentaire(t); });
}
void TFicheSaisiePunition::EnregistrerTextes() {
    EditCommentaireDemandeExit();
    EditCommentaireExit();
    EditCirconstanceExit();
}

void TFicheSaisiePunition::ChkbPublicationClick() {
    if (!PeutModifierSaisiePunition(*this)) return;
    const uint8_t web = chkbPublicationDossierDansEspaceParents->isChecked() ? 1 : 0;
    PourChaquePunitionSaisie(*this, [web](uint32_t n) { return ModifierPublicationElementsPunition(n, web); });
    GlyphePublie = web ? "Info" : "InfoNonPub";
    BtnPublie->setToolTip(TexteSaisiePunition(web ? "EcnSaisiePunitionDossierPublie" : "EcnSaisiePunitionDossierNonPublie"));
    ApresModificationSaisiePunition(*this, kCommunPublication);
}

void TFicheSaisiePunition::DTDateExecutionDblClick() {
    if (!PeutModifierSaisiePunition(*this)) return;
    const double aujourdhui = std::floor(double(Maintenant()));
    TDateTime date = Ligne.DateDemande;
    if ((Champs & kCommunDateExecution) && Ligne.DateExecution != 0)
        date = Ligne.DateExecution;
    else if (aujourdhui > Ligne.DateDemande && aujourdhui < LireCalendrier().DernierJour)
        date = aujourdhui;
    const QPoint p = DTDateExecution->mapToGlobal(QPoint(0, DTDateExecution->height()));
    if (!ChoisirDate(TraduireCle("EcnSaisiePunitionDate"), vcl::TPoint{p.x(), p.y()}, date, DateBasse, DateHaute, 0)) return;
    double choisie = double(date);
    // no date clears it, whatever the day
    if (choisie != 0) choisie = VerifierDateExecutionPunition(uint8_t(Ligne.Genre), Selection, choisie);
    PourChaquePunitionSaisie(*this, [choisie](uint32_t) { return PunitionModifierDateExecution(choisie); });
    DTDateExecution->setText(choisie == 0 ? QString(" ") : DateSaisiePunition(" ", choisie));
    ApresModificationSaisiePunition(*this, kCommunDateExecution);
}

void TFicheSaisiePunition::CBHeureChange() {
    if (!PeutModifierSaisiePunition(*this) || CBHeure->currentIndex() < 0) return;
    const int32_t heure = CBHeure->currentIndex() + 1;
    LongSet refusees{};
    LongSetInitialiser(refusees);
    VerifierHeureExecutionPunition(uint8_t(Ligne.Genre), heure, Selection, refusees);
    PourChaquePunitionSaisie(*this, [&](uint32_t n) {
        uint32_t position = 0;
        if (LongSetChercher(n, refusees, position)) return false;
        return PunitionModifierPlaceExecution(heure);
    });
    const bool aucuneRefusee = refusees.Nombre == 0;
    LongSetLiberer(refusees);
    ApresModificationSaisiePunition(*this, aucuneRefusee ? uint32_t(kCommunHeure) : 0u);
    if (!aucuneRefusee) {
        // the hour shown is no longer every punishment's
        Champs &= ~kCommunHeure;
        CBHeure->setCurrentIndex(-1);
    }
}

void TFicheSaisiePunition::CBLieuChange() {
    if (!PeutModifierSaisiePunition(*this)) return;
    const int item = std::max(CBLieu->currentIndex(), 0);
    const uint32_t lieu = size_t(item) < Lieux.size() ? Lieux[size_t(item)] : 0;
    PourChaquePunitionSaisie(*this, [lieu](uint32_t) { return PunitionModifierLieu(lieu); });
    ApresModificationSaisiePunition(*this, kCommunLieu);
}

void TFicheSaisiePunition::BtnSalleClick() {
    if (!PeutModifierSaisiePunition(*this)) return;
    uint32_t lieu = 0;
    if (const int item = CBLieu->currentIndex(); item > 0 && size_t(item) < Lieux.size()) lieu = Lieux[size_t(item)];
    if (!EditerEtSelectionnerLieuDossier(this, lieu)) return;
    Disposition = true;
    InitialiserCombos();
    Disposition = false;
    CBLieu->setCurrentIndex(std::max(IndexSaisieDiscipline(Lieux, lieu), 0));
    CBLieuChange();
}

void TFicheSaisiePunition::EtatClick(QCheckBox* boite) {
    if (Disposition) return;
    if (!SaisieAutoriseePunition()) return;
    QCheckBox* autre = boite == RBEffectuee ? RBNonEffectuee : RBEffectuee;
    uint8_t etat = 0;
    if (boite->isChecked()) {
        etat = boite == RBEffectuee ? 1 : 2;
        autre->setChecked(false);
    }
    PourChaquePunitionSaisie(*this, [etat](uint32_t) { return PunitionModifierEtat(etat); });
    ApresModificationSaisiePunition(*this, kCommunEtat | kCommunDateRealisation);
    DTDateEffective->setEnabled(etat == 1 && SaisieAutoriseePunition());
    DTDateEffective->setText(etat == 1 && Ligne.DateRealisation != 0 ? DateSaisiePunition("  ", Ligne.DateRealisation) : QString());
}

void TFicheSaisiePunition::DTDateEffectiveDblClick() {
    if (!PeutModifierSaisiePunition(*this)) return;
    TDateTime date = Ligne.DateRealisation != 0 ? Ligne.DateRealisation : DateBasse;
    const QPoint p = DTDateEffective->mapToGlobal(QPoint(0, DTDateEffective->height()));
    if (!ChoisirDate(TraduireCle("EcnSaisiePunitionDate"), vcl::TPoint{p.x(), p.y()}, date, DateBasse, DateHaute, 1)) return;
    const double choisie = double(date);
    const CalendrierBase c = LireCalendrier();
    if (choisie < c.PremierJour || std::floor(choisie) > c.DernierJour) {
        // the year's own message, as the calendar rules word it
        AfficherMessage(true,
                        TraduireCle("TvlParametreLe") + " " + DateEnTexteCourt(date) + " " +
                            TraduireCle("TvlParametreLaDateChoisieNEstPasUnJourComprisDansLAnnee"),
                        "", gmSimple, mbOK);
        return;
    }
    PourChaquePunitionSaisie(*this, [choisie](uint32_t) { return PunitionModifierDateReport(choisie); });
    ApresModificationSaisiePunition(*this, kCommunDateRealisation | kCommunEtat);
    Disposition = true;
    RBEffectuee->setChecked(Ligne.Etat == 1);
    RBNonEffectuee->setChecked(Ligne.Etat == 2);
    Disposition = false;
    DTDateEffective->setText(Ligne.DateRealisation != 0 ? DateSaisiePunition("  ", Ligne.DateRealisation) : QString());
}

void TFicheSaisiePunition::BtnSurveillantClick() {
    if (!PeutModifierSaisiePunition(*this)) return;
    uint32_t fonction = 0, personne = 0;
    if (Champs & kCommunFonctionSurveillant) fonction = Fonctions[std::min<size_t>(Ligne.RangFonctionSurveillant, Fonctions.size() - 1)];
    if (Champs & kCommunSurveillant) personne = Ligne.Surveillant;
    if (!ChoisirFonctionOuAgent(fonction, personne)) return;
    const bool professeur = personne != 0 && fonction == RecupererFonctionProfesseur();
    const uint32_t agent = professeur ? 0 : personne, prof = professeur ? personne : 0;
    PourChaquePunitionSaisie(*this, [&](uint32_t) { return PunitionModifierSurveillant(agent, prof); });
    ApresModificationSaisiePunition(*this, kCommunFonctionSurveillant | kCommunSurveillant);
    Disposer();
}

void TFicheSaisiePunition::BtnFixerFicheClick() {
    hide();
    Mode = Mode == 2 ? 1 : 2;
    ModeFicheSaisiePunition = Mode;
    AppliquerModeFicheSaisiePunition(false);
    if (Appelant.Repeindre) Appelant.Repeindre();
}

// ---- The interfaces ----------------------------------------------------------------------------

namespace {
// a text typed for the selection belongs to it
TEcranAncre<TFicheSaisiePunition> ecranSaisiePunition =
    EcranFicheSaisieDiscipline<TFicheSaisiePunition>(&ficheSaisiePunition, &ficheSaisiePunitionCreee,
                                                     [](TFicheSaisiePunition& f) { f.EnregistrerTextes(); });
} // namespace

void CreerFicheSaisiePunition(int mode, bool avecBoutonFermer, QWidget* hote, AppelantSaisiePunition appelant) {
    if (!ecranSaisiePunition.Afficher(hote, mode)) return;
    TFicheSaisiePunition* f = ficheSaisiePunition;
    f->Appelant = std::move(appelant);
    ModeFicheSaisiePunition = mode;
    f->Preparer(mode, f->Appelant.Liste == kListePunitions || f->Appelant.Liste == kListePunitionsProgrammees, avecBoutonFermer,
                ecranSaisiePunition.Hote());
}

void AfficherSaisiePunitions(const LignePunition& ligne, const LongSet& selection, ChampsCommunsPunitions champs) {
    TFicheSaisiePunition* f = FicheSaisiePunition();
    if (!f) return;
    // a text typed for the previous selection belongs to it
    f->EnregistrerTextes();
    f->Ligne = ligne;
    f->Champs = champs;
    LongSetCopier(selection, f->Selection);
    f->DefinirTitre();
    f->CalculerBornesDates();
    f->Disposer();
}

void FermerFicheSaisiePunition() { ecranSaisiePunition.Retirer(); }

void AppliquerModeFicheSaisiePunition(bool rafraichir) {
    TFicheSaisiePunition* f = FicheSaisiePunition();
    if (!f) return;
    if (rafraichir) {
        f->Disposition = true;
        f->InitialiserCombos();
        f->Disposition = false;
        f->Disposer();
    }
    f->PoserPanneau(ModeFicheSaisiePunition, ecranSaisiePunition.Hote());
}

void InitialiserFicheSaisiePunition() {}

void FinaliserFicheSaisiePunition() {
    if (ficheSaisiePunitionCreee) FermerFicheSaisiePunition();
    ficheSaisiePunitionCreee = false;
}

} // namespace tvl
