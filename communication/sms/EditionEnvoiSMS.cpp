/*
 * Lets the user write one SMS for many recipients, then prepares, sends and archives it. Each
 * public sender hands Envoyer a small record of what is particular to its kind of recipient;
 * Envoyer works out the selection, opens the dialog, asks for confirmation and fills the batch.
 * The dialog and the senders share the globals GenreSelectionSMS, DestinatairesSMS and the three
 * counts: a radio button rewrites them while the dialog is open, and Envoyer reads them again once
 * it has closed. The order is therefore fixed: selection code first, then the recipient set, then
 * its counts, then whatever is displayed.
 */
#include "communication/sms/EditionEnvoiSMS.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPointer>
#include <QTextEdit>
#include <vector>

#include "communication/mail/ClientSmtp.h"
#include "communication/mailmerge/ApercuSMS.h"
#include "communication/sms/EnvoiSMS.h"
#include "communication/sms/FicheSMSType.h"
#include "controls/EtatEcransImpression.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "people/ListeProfesseurs.h"
#include "people/ListeAgents.h"
#include "people/pupils/guardians/EcnResponsable.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "tables/communication/DestinatairesSMS.h"
#include "tables/communication/PreparationSMS.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/TvlSMSType.h"

namespace tvl {

// Where the recipients come from: 0 selected pupils, 1 extracted pupils, 2 all pupils, 3 selected
// classes, 4 selected groups; then in pairs, selected and extracted: 5 and 6 teachers, 7 and 8
// guardians, 9 and 10 internship supervisors, 11 and 12 staff. The odd and even codes of a pair
// are relied on by FormShow, which tests for selection + 1.
uint8_t GenreSelectionSMS = 0;
// Indexed from 1 to Nombre. What the numbers mean depends on GenreSelectionSMS: for 7 and 8 they
// are row numbers of the guardians list, not references to persons. Envoyer holds the set through
// DestinatairesDuSender, which frees it at the end.
LongSet DestinatairesSMS{0, 0, nullptr};
// These describe the present content of DestinatairesSMS; ConstruireDestinatairesSMS recomputes
// them each time it rebuilds the set.
uint32_t NombreSMSAEnvoyer = 0, NombreSansSMS = 0, NombreSMSInvalides = 0;

namespace {

// Set only while EditerEtEnvoyerSMS runs its dialog, and null otherwise;
// ActualiserInfosSelectionSMS does nothing when it is null.
QPointer<TFicheEditionEtEnvoiSMS> ficheEdition;

// The keys of each recipient kind: group box, extraction button; the nouns of the counts line.
struct ClesGenreSMS {
    uint8_t Genre;
    const char *GroupBox, *Extraire;
    const char *Extrait, *Extraits, *Selectionne, *Selectionnes, *SansSMS, *SansSMSPluriel, *Mauvais, *MauvaisPluriel;
    uint8_t Fusion;
};
// The order counts: ClesDuGenre falls back on index 2, the pupils, so a row inserted before that
// one would change the fallback. In the two keys with \xEE the escape stops at the letter t, which
// is no hexadecimal digit.
constexpr ClesGenreSMS kClesGenresSMS[] = {
    {kRessourceSMSMaitresDeStage, "EcnEditionEtEnvoiSMSGroupBoxMaitresDeStage", "EcnEditionEtEnvoiSMSExtraireMaitresDeStageSansSMS",
     "EcnEditionEtEnvoiSMSMaitreDeStageExtrait", "EcnEditionEtEnvoiSMSMaitresDeStageExtraits", "EcnEditionEtEnvoiSMSMaitreDeStageSelectionne",
     "EcnEditionEtEnvoiSMSMaitresDeStageSelectionnes", "EcnEditionEtEnvoiSMSMaitreDeStageSansSMS", "EcnEditionEtEnvoiSMSMaitresDeStageSansSMS",
     "EcnEditionEtEnvoiSMSMa\xEEtreDeStageAvecMauvaisSMS", "EcnEditionEtEnvoiSMSMa\xEEtresDeStageAvecMauvaisSMS", SmsMaitreDeStage},
    {kRessourceSMSProfesseurs, "EcnEditionEtEnvoiSMSGroupBoxProfesseurs", "EcnEditionEtEnvoiSMSExtraireProfesseursSansSMS",
     "EcnEditionEtEnvoiSMSProfesseurExtrait", "EcnEditionEtEnvoiSMSProfesseursExtraits", "EcnEditionEtEnvoiSMSProfesseurSelectionne",
     "EcnEditionEtEnvoiSMSProfesseursSelectionnes", "EcnEditionEtEnvoiSMSProfesseurSansSMS", "EcnEditionEtEnvoiSMSProfesseursSansSMS",
     "EcnEditionEtEnvoiSMSProfesseurAvecMauvaisSMS", "EcnEditionEtEnvoiSMSProfesseursAvecMauvaisSMS", SmsProfesseur},
    {kRessourceSMSEleves, "EcnEditionEtEnvoiSMSGroupBoxEleves", "EcnEditionEtEnvoiSMSExtraireResponsablesSansSMS", "EcnEditionEtEnvoiSMSEleveExtrait",
     "EcnEditionEtEnvoiSMSElevesExtraits", "EcnEditionEtEnvoiSMSEleveSelectionne", "EcnEditionEtEnvoiSMSElevesSelectionnes",
     "EcnEditionEtEnvoiSMSEleveSansSMS", "EcnEditionEtEnvoiSMSElevesSansSMS", "EcnEditionEtEnvoiSMSEleveAvecMauvaisSMS",
     "EcnEditionEtEnvoiSMSElevesAvecMauvaisSMS", SmsEleve},
    {kRessourceSMSResponsables, "EcnEditionEtEnvoiSMSGroupBoxResponsables", "EcnEditionEtEnvoiSMSExtraireResponsablesSansSMS",
     "EcnEditionEtEnvoiSMSResponsableExtrait", "EcnEditionEtEnvoiSMSResponsablesExtraits", "EcnEditionEtEnvoiSMSResponsableSelectionne",
     "EcnEditionEtEnvoiSMSResponsablesSelectionnes", "EcnEditionEtEnvoiSMSResponsableSansSMS", "EcnEditionEtEnvoiSMSResponsablesSansSMS",
     "EcnEditionEtEnvoiSMSResponsableAvecMauvaisSMS", "EcnEditionEtEnvoiSMSResponsablesAvecMauvaisSMS", SmsResponsable},
    {kRessourceSMSPersonnels, "EcnEditionEtEnvoiSMSGroupBoxPersonnels", "EcnEditionEtEnvoiSMSExtrairePersonnelsSansSMS",
     "EcnEditionEtEnvoiSMSPersonneExtrait", "EcnEditionEtEnvoiSMSPersonnesExtraits", "EcnEditionEtEnvoiSMSPersonneSelectionne",
     "EcnEditionEtEnvoiSMSPersonnesSelectionnes", "EcnEditionEtEnvoiSMSPersonneSansSMS", "EcnEditionEtEnvoiSMSPersonnesSansSMS",
     "EcnEditionEtEnvoiSMSPersonneAvecMauvaisSMS", "EcnEditionEtEnvoiSMSPersonnesAvecMauvaisSMS", SmsPersonnel},
};

// An unknown kind gets the pupils' wording rather than an error, so the reference returned is
// valid for any value.
const ClesGenreSMS& ClesDuGenre(uint8_t genre) {
    for (const ClesGenreSMS& c : kClesGenresSMS)
        if (c.Genre == genre) return c;
    return kClesGenresSMS[2];
}

// Singular for a number below 2.
std::string Nom(uint32_t nombre, const char* singulier, const char* pluriel) {
    return TraduireCle(nombre < 2 ? singulier : pluriel);
}
// A choice button's caption: the key's text, then the number in brackets.
QString Libelle(uint32_t nombre, const char* singulier, const char* pluriel) {
    return win::ToQString(TraduireCle(nombre <= 1 ? singulier : pluriel) + "(" + std::to_string(nombre) + ")");
}

uint32_t NombreSelectionnes(int vue) { return SelectionRessources[vue].Nombre(); }

// Gathers the global selections into plain numbers, which leaves GenreSelectionSMSPour dependent
// on its arguments alone.
SelectionsSMS SelectionsCourantes() {
    SelectionsSMS s;
    s.Eleves = NombreSelectionnes(kVueRessourceEleves);
    s.Classes = NombreSelectionnes(kVueRessourceClasses);
    s.Groupes = NombreSelectionnes(kVueRessourceGroupes);
    s.Professeurs = NombreSelectionnes(kVueRessourceProfesseurs);
    s.Responsables = NombreSelectionnes(kVueRessourceResponsables);
    s.MaitresDeStage = NombreSelectionnes(kVueRessourceMaitresStage);
    s.Personnels = NombreSelectionnes(kVueRessourcePersonnels);
    s.ElevesExtraits = ElevesCompterExtraits();
    return s;
}

// The guardian rows of the guardians list, from 1, as the counting routines of the list take them.
std::vector<int> LignesDe(const LongSet& s) {
    // A LongSet is read from 1 to Nombre inclusive, while the vector starts at 0; an empty set
    // gives an empty vector.
    std::vector<int> l;
    for (uint32_t i = 1; i <= s.Nombre; ++i) l.push_back(int(s[i]));
    return l;
}
std::vector<uint32_t> VecteurDe(const LongSet& s) {
    std::vector<uint32_t> v;
    for (uint32_t i = 1; i <= s.Nombre; ++i) v.push_back(s[i]);
    return v;
}

void Compter(const ComptesSMS& c) {
    NombreSMSAEnvoyer = c.AEnvoyer;
    NombreSansSMS = c.SansSMS;
    NombreSMSInvalides = c.Invalides;
}

// The guardians are counted by their rows, so the list must still be in the order it had when the
// rows were taken.
void CompterSMSResponsables(const LongSet& lignes) {
    const std::vector<int> l = LignesDe(lignes);
    Compter({CompterResponsablesSMSValides(l), CompterResponsablesSansSMS(l), CompterResponsablesSMSInvalides(l)});
}

// Must follow the building of the set, since the code decides how its numbers are read. Codes 0 to
// 4 all end in the default: classes and groups have by then been turned into their pupils.
void CompterSelonGenre() {
    switch (GenreSelectionSMS) {
    case 5:
    case 6: return Compter(CompterSMSProfesseurs(DestinatairesSMS));
    case 7:
    case 8: return CompterSMSResponsables(DestinatairesSMS);
    case 9:
    case 10: return Compter(CompterSMSMaitresDeStage(DestinatairesSMS));
    case 11:
    case 12: return Compter(CompterSMSPersonnels(DestinatairesSMS));
    default: return Compter(CompterSMSEleves(DestinatairesSMS));
    }
}

// The result starts as a copy of the text, so the text comes back unchanged if the replacement
// writes nothing into it.
std::string Fusionner(uint8_t fusion, uint32_t numero, const std::string& texte) {
    std::string r = texte;
    RemplacerChampSMSType(texte, fusion, numero, r);
    return r;
}

// The guardians list's class filter cleared, its combo back on every class.
void OterFiltreClasseResponsables() {
    FiltreClasseResponsables = false;
    if (TFicheListeResponsables* l = FicheListeResponsables()) {
        // The combo's change signal is held back while its index goes to 0. Both callers rebuild
        // the list right after, once the flag and the combo agree.
        const QSignalBlocker b(l->ComboBoxClasses);
        l->ComboBoxClasses->setCurrentIndex(0);
    }
}

// The set the senders own from their start to their end.
struct DestinatairesDuSender {
    DestinatairesDuSender() {
        LongSetLiberer(DestinatairesSMS);
        LongSetInitialiser(DestinatairesSMS);
    }
    // Runs after the last use of the set on every way out of Envoyer, including the return that
    // calls Extraire, because that call finishes before the locals are destroyed.
    ~DestinatairesDuSender() { LongSetLiberer(DestinatairesSMS); }
};

// What differs from one sender to the next.
struct Expediteur {
    // Genre picks the dialog's wording and templates, Aucun is the key of the message shown when
    // nobody can be reached, and Extraire runs when the user asks for the list of the unreachable
    // ones.
    uint8_t Genre;
    const char* Aucun;
    std::function<void()> Extraire;
    // The SMS of one recipient added to the batch; false when it cannot be reached.
    std::function<void(uint32_t destinataire, uint32_t smsType, const std::string& texte, TTableauSMS&, uint32_t&)> Preparer;
};

// The common path of all senders. It leaves without sending when nobody can be reached, when the
// dialog is cancelled or ends in an extraction, when the confirmation is declined and when the
// batch fills up.
void Envoyer(const Expediteur& e) {
    // Declared first, so that the set outlives everything below that reads it, the extraction
    // included.
    DestinatairesDuSender garde;
    TTableauSMS tableau;
    uint32_t nombre = 0;
    // The code must be settled before the set is built from it, and building the set is what fills
    // the counts tested next.
    DeterminerGenreSelectionSMS();
    ConstruireDestinatairesSMS();
    if (NombreSMSAEnvoyer == 0) {
        AfficherMessage(true, TraduireCle(e.Aucun), "", gmSimple, mbOK);
        return;
    }
    uint32_t smsType = 0;
    std::string texte;
    // The counts go in by value, as they stand before the dialog. A radio button may replace the
    // set and the globals while it is open, so everything after this call reads the globals again.
    const int resultat =
        EditerEtEnvoyerSMS(e.Genre, 0, DestinatairesSMS.Nombre, NombreSMSAEnvoyer, NombreSansSMS, NombreSMSInvalides, smsType, texte);
    // 3 asks for the extraction, which still needs DestinatairesSMS; 1 is the only result that
    // goes on to send.
    if (resultat == 3) return e.Extraire();
    if (resultat != 1) return;
    // the choice changed in the dialog may leave nobody to reach
    if (NombreSMSAEnvoyer == 0) {
        AfficherMessage(true, TraduireCle(e.Aucun), "", gmSimple, mbOK);
        return;
    }
    if (AfficherMessage(true, TexteCle("EcnAffCourrierEleveConfirmerEnvoi", {std::to_string(NombreSMSAEnvoyer)}), "", gmConfirmation,
                        mbOui | mbNon) != vcl::mrYes)
        return;
    // The array gets its full size before the first recipient, with blank entries; nombre alone
    // says how many of them are in use.
    tableau.assign(kTailleTableauSMS, TypeSMS{});
    // The batch is one fixed array, and an SMS past its end is dropped by the preparation: once it
    // is full, some recipient may have lost his, so nothing goes.
    bool plein = false;
    // Reaching the size already counts as full, because a batch exactly full cannot be told from
    // one that lost an SMS. The largest batch sent is thus kTailleTableauSMS - 1, and the loop
    // stops at the first recipient that brings the number to the limit.
    for (uint32_t i = 1; i <= DestinatairesSMS.Nombre && !plein; ++i) {
        e.Preparer(DestinatairesSMS[i], smsType, texte, tableau, nombre);
        plein = nombre >= kTailleTableauSMS;
    }
    if (plein) {
        // what was prepared stays unsent: the user sends a smaller selection
        SupprimerSMSNonEnvoyes(0, nombre, tableau);
        AfficherMessage(true, TexteCle("EcnEditionEtEnvoiSMSTropDeDestinataires", {std::to_string(kTailleTableauSMS)}), "", gmSimple, mbOK);
        return;
    }
    EnvoyerEtArchiverSMS(nombre, tableau);
}

} // namespace

// The pupil absence grid of the school-life tab.
static bool GrilleAbsencesActive() { return EcransActifs.GrilleAbsences || (OngletCourant != kOngletDonnees && GrilleAbsRetAffichee()); }

// The absence grid is tested before the tab and the view, so it wins over both. The pupils list
// has no case of its own: it comes out as Autre, which the callers treat as pupils.
EcranSMS EcranSMSCourant() {
    if (GrilleAbsencesActive()) return EcranSMS::GrilleAbsences;
    if (OngletCourant != kOngletDonnees) return EcranSMS::Autre;
    switch (VueRessourceCourante) {
    case kVueRessourceClasses: return EcranSMS::Classes;
    case kVueRessourceGroupes: return EcranSMS::Groupes;
    case kVueRessourceProfesseurs: return EcranSMS::Professeurs;
    case kVueRessourceResponsables: return EcranSMS::Responsables;
    case kVueRessourceMaitresStage: return EcranSMS::MaitresDeStage;
    case kVueRessourcePersonnels: return EcranSMS::Personnels;
    default: return EcranSMS::Autre;
    }
}

// Picks the narrowest choice that is not empty. On the classes screen, 4 pupils and 2 classes
// selected give 0, the pupils; no pupil and 2 classes give 3; nothing selected gives 2, all
// pupils. On the screens of the other persons a selection gives the odd code, and no selection the
// even one.
uint8_t GenreSelectionSMSPour(EcranSMS ecran, const SelectionsSMS& s) {
    switch (ecran) {
    case EcranSMS::GrilleAbsences: return 0;
    case EcranSMS::Classes: return s.Eleves ? 0 : s.Classes ? 3 : 2;
    case EcranSMS::Groupes: return s.Eleves ? 0 : s.Groupes ? 4 : 2;
    case EcranSMS::Professeurs: return s.Professeurs ? 5 : 6;
    case EcranSMS::Responsables: return s.Responsables ? 7 : 8;
    case EcranSMS::MaitresDeStage: return s.MaitresDeStage ? 9 : 10;
    case EcranSMS::Personnels: return s.Personnels ? 11 : 12;
    case EcranSMS::Autre: break;
    }
    // Extracted pupils are taken only when no pupil is selected. With neither, the code stays 0
    // and refers to an empty selection, which Envoyer meets as a count of zero.
    return s.Eleves == 0 && s.ElevesExtraits != 0 ? 1 : 0;
}

void DeterminerGenreSelectionSMS() { GenreSelectionSMS = GenreSelectionSMSPour(EcranSMSCourant(), SelectionsCourantes()); }

// Rebuilds the set from nothing for the present GenreSelectionSMS, then counts it, so the set and
// the three counts always change together. Calling it again for another choice leaves nothing of
// the former recipients.
void ConstruireDestinatairesSMS() {
    LongSetLiberer(DestinatairesSMS);
    LongSetInitialiser(DestinatairesSMS);
    LongSet& d = DestinatairesSMS;
    const auto copier = [&](int vue) { LongSetCopier(SelectionRessources[vue].Ensemble(), d); };
    // Only codes 3 and 4 use these dates: the pupils of a class or group are asked for between the
    // start and the end of the period on display.
    const SelectionPeriode& periode = AffichagePeriodes.Selection;
    switch (GenreSelectionSMS) {
    // The selection replaces the set as a whole, so the set initialised above is released before
    // the copy; the cases that add recipients one by one keep it and fill it.
    case 0: LongSetLiberer(d), copier(kVueRessourceEleves); break;
    case 1: AjouterElevesExtraitsSMS(d); break;
    case 2: AjouterTousElevesSMS(d); break;
    case 3: AjouterElevesDesClassesSMS(SelectionRessources[kVueRessourceClasses].Ensemble(), periode.DateDebut, periode.DateFin, d); break;
    case 4: AjouterElevesDesGroupesSMS(SelectionRessources[kVueRessourceGroupes].Ensemble(), periode.DateDebut, periode.DateFin, d); break;
    case 5: LongSetLiberer(d), copier(kVueRessourceProfesseurs); break;
    case 6: AjouterProfesseursExtraitsSMS(d); break;
    case 7:
    case 8: {
        // the list's rows in its order; a guardian is found by his code, so that guardian 2 selected
        // does not bring guardian 1 of the same record
        const LongSet& choisis = SelectionRessources[kVueRessourceResponsables].Ensemble();
        const std::vector<LigneTriResponsable>& lignes = LignesTriResponsables();
        for (size_t i = 0; i < lignes.size(); ++i) {
            uint32_t position = 0;
            // Code 8 takes each row of the list; code 7 keeps a row only if its coded reference is
            // among those selected.
            if (GenreSelectionSMS == 7 &&
                !LongSetChercherSansTri(CoderReferenceResponsable(lignes[i].Responsables, lignes[i].Rang), choisis, position))
                continue;
            // Rows are stored from 1: the third line, i = 2, goes in as 3, and
            // EnvoyerSMSResponsables takes 1 off again to index the list.
            LongSetAjouterEnFin(uint32_t(i + 1), d);
        }
        break;
    }
    case 9: LongSetLiberer(d), copier(kVueRessourceMaitresStage); break;
    case 10: AjouterMaitresDeStageExtraitsSMS(d); break;
    case 11: LongSetLiberer(d), copier(kVueRessourcePersonnels); break;
    case 12: AjouterPersonnelsExtraitsSMS(d); break;
    default: break;
    }
    // Has to come last: the counts describe the finished set, and both the dialog and Envoyer rely
    // on them without counting again.
    CompterSelonGenre();
}

// ---------------------------------------------------------------- the dialog

TFicheEditionEtEnvoiSMS* FicheEditionEtEnvoiSMS() { return ficheEdition.data(); }

// Creates the controls with fixed places inside their panels. The panels themselves are placed by
// Disposer, and captions that depend on the recipients wait for FormShow.
TFicheEditionEtEnvoiSMS::TFicheEditionEtEnvoiSMS() {
    SetName("FicheEditionEtEnvoiSMS");
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    Position = vcl::TPosition::poScreenCenter;
    SetBounds(0, 0, 681, 466);
    PanelChoixSelection = vcl::Child<QWidget>(this, "PanelChoixSelection");
    GroupBoxChoixEleve = vcl::Child<QGroupBox>(PanelChoixSelection, "GroupBoxChoixEleve");
    GroupBoxChoixEleve->setGeometry(6, 2, 669, 66);
    RdBtnSelection = vcl::Child<QRadioButton>(GroupBoxChoixEleve, "RdBtnSelection");
    RdBtnSelection->setGeometry(12, 18, 320, 20);
    RdBtnExtrait = vcl::Child<QRadioButton>(GroupBoxChoixEleve, "RdBtnExtrait");
    RdBtnExtrait->setGeometry(12, 40, 320, 20);
    RdnBtnElevesSelectionnes = vcl::Child<QRadioButton>(GroupBoxChoixEleve, "RdnBtnElevesSelectionnes");
    RdnBtnElevesSelectionnes->setGeometry(340, 18, 320, 20);
    RdBtnTousLesEleves = vcl::Child<QRadioButton>(GroupBoxChoixEleve, "RdBtnTousLesEleves");
    RdBtnTousLesEleves->setGeometry(340, 40, 320, 20);
    // The tags 0 to 3 follow the order of this list and are what RdBtnClick switches on, so
    // reordering the buttons here would change what each one selects.
    int tag = 0;
    for (QRadioButton* b : {RdBtnSelection, RdBtnExtrait, RdnBtnElevesSelectionnes, RdBtnTousLesEleves}) {
        b->setProperty("Tag", tag++);
        QObject::connect(b, &QRadioButton::clicked, this, [this, b] { RdBtnClick(b); });
    }

    PanelInfosSelection = vcl::Child<QWidget>(this, "PanelInfosSelection");
    PanelElevesSelectionnes = vcl::Child<QLabel>(PanelInfosSelection, "PanelElevesSelectionnes");
    PanelElevesSelectionnes->setGeometry(10, 4, 480, 18);
    QFont gras = PanelElevesSelectionnes->font();
    gras.setBold(true);
    PanelElevesSelectionnes->setFont(gras);
    PanelElevesSelectionnes->setStyleSheet("color: #FF0000;");
    LabelElevesErreur = vcl::Child<QLabel>(PanelInfosSelection, "LabelElevesErreur");
    LabelElevesErreur->setGeometry(10, 24, 480, 18);
    LabelElevesErreur->setStyleSheet("color: #FF0000;");
    PanelExtraireResp = vcl::Child<QWidget>(PanelInfosSelection, "PanelExtraireResp");
    PanelExtraireResp->setGeometry(495, 2, 180, 42);
    BtnExtaireResp = vcl::Child<QPushButton>(PanelExtraireResp, "BtnExtaireResp");
    BtnExtaireResp->setGeometry(0, 0, 180, 42);
    QObject::connect(BtnExtaireResp, &QPushButton::clicked, this, [this] { SetModalResult(3); });

    PanelEditionSMS = vcl::Child<QWidget>(this, "PanelEditionSMS");
    PanelBoutons = vcl::Child<QWidget>(this, "PanelBoutons");
    BtnEnregistrerEtEnvoyer = vcl::Child<QPushButton>(PanelBoutons, "BtnEnregistrerEtEnvoyer");
    BtnEnregistrerEtEnvoyer->setGeometry(291, 6, 190, 27);
    // enabled while the editor has the focus: a click must leave the focus where it is
    BtnEnregistrerEtEnvoyer->setFocusPolicy(Qt::NoFocus);
    BtnEnvoyerSMS = vcl::Child<QPushButton>(PanelBoutons, "BtnEnvoyerSMS");
    BtnEnvoyerSMS->setGeometry(491, 6, 85, 27);
    BtnAnnuler = vcl::Child<QPushButton>(PanelBoutons, "BtnAnnuler");
    BtnAnnuler->setGeometry(586, 6, 85, 27);
    QObject::connect(BtnEnvoyerSMS, &QPushButton::clicked, this, [this] { BtnEnvoyerSMSClick(); });
    QObject::connect(BtnEnregistrerEtEnvoyer, &QPushButton::clicked, this, [this] { BtnEnregistrerEtEnvoyerClick(); });
    QObject::connect(BtnAnnuler, &QPushButton::clicked, this, [this] { SetModalResult(2); });
    // The application reports each change of focus, hence the two comparisons with the editor.
    // Passing this as the context ends the connection with the dialog. When the focus leaves the
    // application, nouveau is null and the button is disabled as for any other loss of focus.
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget* ancien, QWidget* nouveau) {
        if (!FicheSMSType) return;
        if (nouveau == FicheSMSType->MemoTexte) BtnEnregistrerEtEnvoyer->setEnabled(true);
        else if (ancien == FicheSMSType->MemoTexte) BtnEnregistrerEtEnvoyer->setEnabled(false);
    });
    // FormCreate
    SetCaption(TraduireCle("EcnEditionEtEnvoiSMSTitre"));
    OnShow = [this](vcl::TObject*) { FormShow(); };
}

TFicheEditionEtEnvoiSMS::~TFicheEditionEtEnvoiSMS() = default;

// Stacks the panels that are not hidden and leaves the rest to the editor. With both shown they
// take 72 + 48 = 120 pixels, so a height of 466 leaves 466 - 40 - 120 = 306 for it. Must be called
// again after a panel is shown or hidden.
void TFicheEditionEtEnvoiSMS::Disposer() {
    int y = 0;
    for (QWidget* p : {PanelChoixSelection, PanelInfosSelection}) {
        // isHidden tells what was asked of the panel itself; isVisible would be false for both as
        // long as the dialog is not on screen, and this also runs before it is.
        if (p->isHidden()) continue;
        const int h = p == PanelChoixSelection ? 72 : 48;
        p->setGeometry(0, y, width(), h);
        y += h;
    }
    PanelBoutons->setGeometry(0, height() - 40, width(), 40);
    PanelEditionSMS->setGeometry(4, y, width() - 8, height() - 40 - y);
    // The template panel is resized only while it sits in this dialog; it belongs to the other
    // form and goes back there at the end.
    if (FicheSMSType && FicheSMSType->PanelListeModeleSMSType->parentWidget() == PanelEditionSMS)
        FicheSMSType->PanelListeModeleSMSType->setGeometry(0, 0, PanelEditionSMS->width(), PanelEditionSMS->height());
}

// Qt separates lines with a single \n, while the text handed on uses \r\n: "a", \n, "b" comes out
// as four characters. Without the template form the text is empty.
std::string TFicheEditionEtEnvoiSMS::TexteSMS() const {
    if (!FicheSMSType) return {};
    std::string r;
    for (char c : win::FromQString(FicheSMSType->MemoTexte->toPlainText())) {
        if (c == '\n') r += "\r\n";
        else r += c;
    }
    return r;
}

// Fills the captions and lights the radio button that matches GenreSelectionSMS, which Envoyer set
// before opening the dialog. It ends early when there is no choice of recipients to offer.
void TFicheEditionEtEnvoiSMS::FormShow() {
    SetCaption(TraduireCle("EcnEditionEtEnvoiSMSTitre"));
    const ClesGenreSMS& cles = ClesDuGenre(GenreRessourceSMS);
    GroupBoxChoixEleve->setTitle(win::ToQString(TraduireCle(cles.GroupBox)));
    // the button's words go on two lines when they do not fit on one
    QString extraire = win::ToQString(TraduireCle(cles.Extraire));
    const QFontMetrics fm(BtnExtaireResp->font());
    if (fm.horizontalAdvance(extraire) > BtnExtaireResp->width() - 10) {
        // The break goes at the last space up to the middle, or else at the first one after it. In
        // a text of 20 characters with spaces at 7 and 12, the middle is 10 and the space at 7
        // becomes the line break. A text without a space stays on one line.
        const int milieu = int(extraire.size()) / 2;
        int coupure = int(extraire.lastIndexOf(' ', milieu));
        if (coupure < 0) coupure = int(extraire.indexOf(' ', milieu));
        if (coupure > 0) extraire[coupure] = '\n';
    }
    BtnExtaireResp->setText(extraire);
    BtnAnnuler->setText(win::ToQString(TraduireCle("TvlConstAnnuler")));
    BtnEnvoyerSMS->setText(win::ToQString(TraduireCle("TvlConstEnvoyer")));
    BtnEnregistrerEtEnvoyer->setText(win::ToQString(TraduireCle("EcnEditionEtEnvoiSMSEnregistrerEtEnvoyer")));
    BtnEnregistrerEtEnvoyer->setEnabled(false);
    // the absence grid sends to its pupil: no choice of recipients
    if (PanelChoixSelection->isHidden()) return Disposer();

    // The cases below only hide and disable, so each button starts out shown and enabled.
    for (QRadioButton* b : {RdBtnSelection, RdBtnExtrait, RdnBtnElevesSelectionnes, RdBtnTousLesEleves}) {
        b->setVisible(true);
        b->setEnabled(true);
    }
    RdnBtnElevesSelectionnes->setGeometry(340, 18, 320, 20);
    QRadioButton* allume = nullptr;
    const uint8_t g = GenreSelectionSMS;
    const EcranSMS ecran = EcranSMSCourant();
    switch (ecran) {
    case EcranSMS::Classes:
    case EcranSMS::Groupes: {
        const bool classes = ecran == EcranSMS::Classes;
        if (classes)
            RdBtnSelection->setText(Libelle(NombreSelectionnes(kVueRessourceClasses), "EcnEditionEtEnvoiSMSClasseSelectionnee",
                                            "EcnEditionEtEnvoiSMSClassesSelectionnees"));
        else
            RdBtnSelection->setText(Libelle(NombreSelectionnes(kVueRessourceGroupes), "EcnEditionEtEnvoiSMSGroupeSelectionne",
                                            "EcnEditionEtEnvoiSMSGroupesSelectionnes"));
        RdBtnExtrait->setVisible(false);
        // There is no extracted choice on these two screens, so the selected pupils take the place
        // of the hidden button.
        RdnBtnElevesSelectionnes->setGeometry(RdBtnExtrait->geometry());
        RdnBtnElevesSelectionnes->setText(
            Libelle(NombreSelectionnes(kVueRessourceEleves), "EcnEditionEtEnvoiSMSEleveSelectionne", "EcnEditionEtEnvoiSMSElevesSelectionnes"));
        const int32_t tous = ElevesCompterNonHistoriques();
        RdBtnTousLesEleves->setText(win::ToQString(TraduireCle("EcnEditionEtEnvoiSMSTousLesEleves") + "(" + std::to_string(tous) + ")"));
        // The choices left empty are disabled: code 3 or 4 was reached because no pupil is
        // selected, and code 2 because no class or group is selected either.
        if (g == 0) allume = RdnBtnElevesSelectionnes;
        else if (g == (classes ? 3 : 4)) allume = RdBtnSelection, RdnBtnElevesSelectionnes->setEnabled(false);
        else if (g == 2) allume = RdBtnTousLesEleves, RdBtnSelection->setEnabled(false), RdnBtnElevesSelectionnes->setEnabled(false);
        break;
    }
    case EcranSMS::Professeurs:
    case EcranSMS::Responsables:
    case EcranSMS::MaitresDeStage:
    case EcranSMS::Personnels: {
        // The initial values are those of the teachers, whose case is the default below and only
        // has to count the extracted ones. selection is the code for the selected persons, and the
        // one after it stands for the extracted.
        int vue = kVueRessourceProfesseurs;
        uint32_t extraits = 0;
        uint8_t selection = 5;
        switch (ecran) {
        case EcranSMS::Responsables: vue = kVueRessourceResponsables, extraits = ResponsablesCompterExtraits(), selection = 7; break;
        case EcranSMS::MaitresDeStage: vue = kVueRessourceMaitresStage, extraits = MaitresDeStageNombreExtraits(), selection = 9; break;
        case EcranSMS::Personnels: vue = kVueRessourcePersonnels, extraits = CompterAgentsExtraitsSaufInspecteurs(), selection = 11; break;
        default: extraits = ProfesseursCompterExtraits(); break;
        }
        RdBtnSelection->setText(Libelle(NombreSelectionnes(vue), "EcnEditionEtEnvoiSMSSelectionne", "EcnEditionEtEnvoiSMSSelectionnes"));
        RdnBtnElevesSelectionnes->setVisible(false);
        RdBtnTousLesEleves->setVisible(false);
        RdBtnExtrait->setText(win::ToQString(TraduireCle("EcnEditionEtEnvoiSMSExtraits") + "(" + std::to_string(extraits) + ")"));
        if (g == selection) allume = RdBtnSelection;
        else if (g == selection + 1) allume = RdBtnExtrait, RdBtnSelection->setEnabled(false);
        break;
    }
    default:
        RdBtnSelection->setText(
            Libelle(NombreSelectionnes(kVueRessourceEleves), "EcnEditionEtEnvoiSMSSelectionne", "EcnEditionEtEnvoiSMSSelectionnes"));
        RdBtnExtrait->setText(win::ToQString(TraduireCle("EcnEditionEtEnvoiSMSExtraits") + "(" + std::to_string(ElevesCompterExtraits()) + ")"));
        RdnBtnElevesSelectionnes->setVisible(false);
        RdBtnTousLesEleves->setVisible(false);
        if (g == 0) allume = RdBtnSelection;
        else if (g == 1) allume = RdBtnExtrait, RdBtnSelection->setEnabled(false);
        break;
    }
    // Stays null when the code matches no choice of this screen; no button is then lit and the
    // recipients are left as they were.
    if (allume) {
        allume->setChecked(true);
        // setChecked does not emit clicked, so the handler is called by hand to bring the set, the
        // counts and the displayed line into step with the button.
        RdBtnClick(allume);
    }
    Disposer();
}

// Turns the button's tag and the screen into a selection code: tag 1 on the guardians screen gives
// 8, while tags 2 and 3 give 0 and 2 on any screen. The set is rebuilt before the display, which
// reads it.
void TFicheEditionEtEnvoiSMS::RdBtnClick(QRadioButton* bouton) {
    const int tag = bouton->property("Tag").toInt();
    const EcranSMS ecran = EcranSMSCourant();
    uint8_t g = 0;
    switch (tag) {
    case 0:
        switch (ecran) {
        case EcranSMS::Classes: g = 3; break;
        case EcranSMS::Groupes: g = 4; break;
        case EcranSMS::Professeurs: g = 5; break;
        case EcranSMS::Responsables: g = 7; break;
        case EcranSMS::MaitresDeStage: g = 9; break;
        case EcranSMS::Personnels: g = 11; break;
        default: g = 0; break;
        }
        break;
    case 1:
        switch (ecran) {
        case EcranSMS::Professeurs: g = 6; break;
        case EcranSMS::Responsables: g = 8; break;
        case EcranSMS::MaitresDeStage: g = 10; break;
        case EcranSMS::Personnels: g = 12; break;
        default: g = 1; break;
        }
        break;
    case 2: g = 0; break;
    default: g = 2; break;
    }
    GenreSelectionSMS = g;
    ConstruireDestinatairesSMS();
    ActualiserInfosSelectionSMS();
}

// Rewrites the counts line from the globals, so ConstruireDestinatairesSMS must have run for the
// present choice. It ends in Disposer on both paths, as panels may have been shown or hidden.
void ActualiserInfosSelectionSMS() {
    TFicheEditionEtEnvoiSMS* f = FicheEditionEtEnvoiSMS();
    if (!f) return;
    const bool grille = GrilleAbsencesActive();
    f->PanelChoixSelection->setVisible(OngletCourant != 7 && !grille);
    const ClesGenreSMS& cles = ClesDuGenre(f->GenreRessourceSMS);
    f->GroupBoxChoixEleve->setTitle(win::ToQString(TraduireCle(cles.GroupBox)));
    const uint32_t n = DestinatairesSMS.Nombre;
    // With no recipient the counts line goes altogether, and the editor gets its space.
    if (n == 0) {
        f->PanelInfosSelection->setVisible(false);
        f->Disposer();
        return;
    }
    f->PanelInfosSelection->setVisible(!grille);
    const bool extrait = f->RdBtnExtrait->isVisible() && f->RdBtnExtrait->isChecked();
    const std::string destinataires = extrait ? Nom(n, cles.Extrait, cles.Extraits) : Nom(n, cles.Selectionne, cles.Selectionnes);
    // With 3 recipients of whom 2 can be reached, the line reads "3", the plural noun, a dash, "2"
    // and the plural wording. Each number picks its own singular or plural.
    f->PanelElevesSelectionnes->setText(win::ToQString(
        std::to_string(n) + " " + destinataires + " - " + std::to_string(NombreSMSAEnvoyer) + " " +
        Nom(NombreSMSAEnvoyer, "EcnEditionEtEnvoiSMSSMSSeraEnvoye", "EcnEditionEtEnvoiSMSSMSSerontEnvoyes")));
    const bool erreurs = NombreSansSMS != 0 || NombreSMSInvalides != 0;
    f->LabelElevesErreur->setVisible(erreurs);
    // The extraction is offered only when at least one recipient has no number or a bad one.
    f->PanelExtraireResp->setVisible(erreurs);
    if (erreurs)
        f->LabelElevesErreur->setText(win::ToQString(std::to_string(NombreSansSMS) + " " + Nom(NombreSansSMS, cles.SansSMS, cles.SansSMSPluriel) +
                                                     " - " + std::to_string(NombreSMSInvalides) + " " +
                                                     Nom(NombreSMSInvalides, cles.Mauvais, cles.MauvaisPluriel)));
    f->Disposer();
}

// An empty text is refused first, then one that is too long; a length of exactly kLongueurMaxSMS
// passes. The length comes from LongueurSMS rather than from the number of characters in the
// string.
bool TFicheEditionEtEnvoiSMS::TexteAcceptable() {
    const QString texte = FicheSMSType ? FicheSMSType->MemoTexte->toPlainText() : QString();
    if (texte.isEmpty()) {
        AfficherMessage(true, TraduireCle("EcnApercuSMSMessageVide"), "", gmSimple, mbOK);
        return false;
    }
    if (LongueurSMS(texte) > kLongueurMaxSMS) {
        AfficherMessage(true, TraduireCle("EcnApercuSMSLimitesA160Caracteres"), "", gmSimple, mbOK);
        return false;
    }
    return true;
}

void TFicheEditionEtEnvoiSMS::BtnEnvoyerSMSClick() {
    if (!TexteAcceptable()) return;
    SetModalResult(1);
    hide();
}

void TFicheEditionEtEnvoiSMS::BtnEnregistrerEtEnvoyerClick() {
    // checked before it is stored: a text refused is not cut into the template
    if (!TexteAcceptable()) return;
    if (FicheSMSType) FicheSMSType->SauverMemoSMS();
    BtnEnvoyerSMSClick();
}

// Runs the dialog and returns 1 to send, 2 on cancel or 3 for the extraction; the sending itself
// is left to the caller. On entry smsType is the template to propose, 0 for none. On return it
// holds the template in use and texte the message, or 0 and an empty text if the result is not 1.
int EditerEtEnvoyerSMS(uint8_t genre, uint32_t eleve, uint32_t nombreDestinataires, uint32_t aEnvoyer, uint32_t sansSMS, uint32_t invalides,
                       uint32_t& smsType, std::string& texte) {
    auto fiche = std::make_unique<TFicheEditionEtEnvoiSMS>();
    auto modeles = std::make_unique<TFicheSMSType>(genre);
    ficheEdition = fiche.get();
    TFicheEditionEtEnvoiSMS* f = fiche.get();
    f->GenreRessourceSMS = genre;
    f->FicheSMSType = modeles.get();
    modeles->SauverEnChangeant = false;
    // the absence grid and the discipline entry windows send to their pupil: no choice of recipients
    const bool grille = GrilleAbsencesActive() || (genre == kRessourceSMSEleves && eleve != 0);
    f->PanelChoixSelection->setVisible(!grille);
    if (nombreDestinataires != 0) {
        f->PanelInfosSelection->setVisible(!grille);
        // This first wording uses the pupils' nouns for any kind. When FormShow lights a choice,
        // ActualiserInfosSelectionSMS rewrites it with the nouns of the kind in hand.
        f->PanelElevesSelectionnes->setText(win::ToQString(
            std::to_string(nombreDestinataires) + " " +
            Nom(nombreDestinataires, "EcnEditionEtEnvoiSMSEleveSelectionne", "EcnEditionEtEnvoiSMSElevesSelectionnes") + " - " +
            std::to_string(aEnvoyer) + " " + Nom(aEnvoyer, "EcnEditionEtEnvoiSMSSMSSeraEnvoye", "EcnEditionEtEnvoiSMSSMSSerontEnvoyes")));
        f->LabelElevesErreur->setText(win::ToQString(
            std::to_string(sansSMS) + " " + Nom(sansSMS, "EcnEditionEtEnvoiSMSEleveSansSMS", "EcnEditionEtEnvoiSMSElevesSansSMS") + " - " +
            std::to_string(invalides) + " " + Nom(invalides, "EcnEditionEtEnvoiSMSEleveAvecMauvaisSMS", "EcnEditionEtEnvoiSMSElevesAvecMauvaisSMS")));
        const bool erreurs = sansSMS != 0 || invalides != 0;
        f->LabelElevesErreur->setVisible(erreurs);
        f->PanelExtraireResp->setVisible(erreurs);
    } else {
        f->PanelInfosSelection->setVisible(false);
    }
    QWidget* panneau = modeles->PanelListeModeleSMSType;
    // The template form lends its list and editor to this dialog. Qt hides a widget when its
    // parent changes, so it has to be shown again explicitly.
    panneau->setParent(f->PanelEditionSMS);
    panneau->setVisible(true);
    modeles->RemplirListeSMSType();
    if (!modeles->Lignes.empty()) {
        // the template proposed, when the list offers it, else the first
        int ligne = 1;
        for (size_t i = 0; i < modeles->Lignes.size(); ++i)
            if (smsType != 0 && modeles->Lignes[i].Numero == smsType) ligne = int(i) + 1;
        // The list counts its rows from 1: a template found at i = 2 is row 3. The former
        // selection is cleared first, so that one template alone is selected when it is displayed.
        modeles->ListeSMSType->ViderSelection();
        modeles->ListeSMSType->SelectionnerLigne(ligne);
        modeles->AfficherSMSTypeCourant();
    }
    f->Disposer();
    const int resultat = f->ShowModal();
    // The text and the template number are read here because both live in the template form, which
    // is destroyed below.
    if (resultat == 1) {
        texte = f->TexteSMS();
        smsType = modeles->SMSTypeCourantNumero;
    } else {
        texte.clear();
        smsType = 0;
    }
    // Merge fields are filled in here only for the single pupil given by the caller. A batch keeps
    // them in the text, and each sender merges them for each recipient in its Preparer.
    if (resultat == 1 && f->PanelChoixSelection->isHidden() && genre == kRessourceSMSEleves && eleve != 0) texte = Fusionner(SmsEleve, eleve, texte);
    // The panel must go back before the dialog is destroyed: a Qt parent deletes its children, and
    // the template form would be left with a pointer to a deleted panel.
    panneau->setParent(modeles->PanelSMSType);
    ficheEdition = nullptr;
    fiche.reset();
    modeles.reset();
    return resultat;
}

// ---------------------------------------------------------------- the senders

void EnvoyerSMSEleves() {
    // Serves the pupils list, the classes, the groups and the absence grid, since the recipient
    // set holds pupils in each of these cases. The extraction leads to the guardians list, as the
    // numbers to correct are looked for there.
    Envoyer({kRessourceSMSEleves, "EcnAffCourrierEleveAucunSMS",
             [] {
                 // the list shown first: coming up, it filters by the class selected, and the
                 // extraction made here is what it must show
                 SelectionnerOnglet(kOngletDonnees, kPageResponsables, false);
                 ElevesExtraireResponsablesSMSInvalides(VecteurDe(DestinatairesSMS));
                 OterFiltreClasseResponsables();
                 ReconstruireListeResponsables();
             },
             [](uint32_t eleve, uint32_t smsType, const std::string& texte, TTableauSMS& t, uint32_t& n) {
                 // Each pupil gets a new set, so nothing recorded while preparing one pupil
                 // carries over to the next; it is freed straight after the call.
                 LongSet atteints;
                 LongSetInitialiser(atteints);
                 PreparerSMSEleve(eleve, smsType, Fusionner(SmsEleve, eleve, texte), &atteints, t, n);
                 LongSetLiberer(atteints);
             }});
}

void EnvoyerSMSProfesseurs() {
    Envoyer({kRessourceSMSProfesseurs, "EcnEditionEtEnvoiSMSAucunSMSProfesseur",
             [] {
                 // The extraction is made before the tab is shown and the list rebuilt, the
                 // reverse of the pupils' sender, whose target list filters itself as it comes up.
                 ExtraireProfesseursSMSInvalides(DestinatairesSMS);
                 SelectionnerOnglet(kOngletDonnees, kPageProfesseurs, false);
                 ReconstruireListeProfesseurs();
             },
             [](uint32_t p, uint32_t smsType, const std::string& texte, TTableauSMS& t, uint32_t& n) {
                 // only the numbers counted as reachable: the count confirmed is what goes
                 if (ProfesseurJoignableSMS(p)) PreparerSMSProfesseur(p, smsType, Fusionner(SmsProfesseur, p, texte), t, n);
             }});
}

void EnvoyerSMSPersonnels() {
    Envoyer({kRessourceSMSPersonnels, "EcnEditionEtEnvoiSMSAucunSMSPersonnel",
             [] {
                 ExtraireAgentsSansPortableValide(DestinatairesSMS);
                 ActualiserListePersonnels();
             },
             [](uint32_t a, uint32_t smsType, const std::string& texte, TTableauSMS& t, uint32_t& n) {
                 // The same condition as for the teachers: a person who cannot be reached adds
                 // nothing to the batch, and the loop in Envoyer goes on with the next one.
                 if (PersonnelJoignableSMS(a)) PreparerSMSAgent(a, smsType, Fusionner(SmsPersonnel, a, texte), t, n);
             }});
}

void EnvoyerSMSResponsables() {
    Envoyer({kRessourceSMSResponsables, "EcnEditionEtEnvoiSMSAucunSMSResponsable",
             [] {
                 // The set holds row numbers, which refer to the list as it now stands. The
                 // extraction therefore reads them before the list is rebuilt and its rows change.
                 ExtraireResponsablesSMSInvalides(LignesDe(DestinatairesSMS));
                 OterFiltreClasseResponsables();
                 ReconstruireListeResponsables();
             },
             [](uint32_t ligne, uint32_t smsType, const std::string& texte, TTableauSMS& t, uint32_t& n) {
                 const std::vector<LigneTriResponsable>& lignes = LignesTriResponsables();
                 // The bounds are tested first because ligne - 1 indexes the list below: row 0
                 // would wrap round. The count is asked for this one row, so it is 1 when the
                 // guardian can be reached and the row is skipped otherwise.
                 if (ligne < 1 || ligne > lignes.size() || CompterResponsablesSMSValides({int(ligne)}) != 1) return;
                 const LigneTriResponsable& l = lignes[ligne - 1];
                 // The record and the rank together designate one guardian of the record; the
                 // merge takes the two coded as a single reference, the same coding that finds the
                 // selected rows in ConstruireDestinatairesSMS.
                 PreparerSMSResponsable(l.Responsables, l.Rang, smsType,
                                        Fusionner(SmsResponsable, CoderReferenceResponsable(l.Responsables, l.Rang), texte), t, n);
             }});
}

void EnvoyerSMSMaitresDeStage() {
    Envoyer({kRessourceSMSMaitresDeStage, "EcnEditionEtEnvoiSMSAucunSMSMaitreDeStage",
             [] { MaitresDeStageExtraireNumerosSMSInvalides(DestinatairesSMS); },
             [](uint32_t m, uint32_t smsType, const std::string& texte, TTableauSMS& t, uint32_t& n) {
                 // The reachability test stands here too, so a supervisor without a usable number
                 // is passed over in silence; the dialog has already given their number.
                 if (MaitreDeStageJoignableSMS(m)) PreparerSMSMaitreDeStage(m, smsType, Fusionner(SmsMaitreDeStage, m, texte), t, n);
             }});
}

// Chooses the sender from the screen alone. Classes, groups, the absence grid and any other screen
// go to the pupils' sender, where DeterminerGenreSelectionSMS sorts out which pupils are meant.
void EnvoyerSMSSelectionCourante() {
    switch (EcranSMSCourant()) {
    case EcranSMS::Professeurs: return EnvoyerSMSProfesseurs();
    case EcranSMS::Responsables: return EnvoyerSMSResponsables();
    case EcranSMS::Personnels: return EnvoyerSMSPersonnels();
    case EcranSMS::MaitresDeStage: return EnvoyerSMSMaitresDeStage();
    default: return EnvoyerSMSEleves();
    }
}

} // namespace tvl
