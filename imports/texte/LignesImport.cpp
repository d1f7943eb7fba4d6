/*
 * Receives the cells of a text import one by one, cleans them and files them in numbered slots of
 * the current line, while keeping a copy for the on-screen preview when one is asked for. A column
 * leads to a catalogue field, the field's name leads to a slot in the table of the line's kind,
 * and that slot gives the longest value allowed. AttacherRangementsImport must have linked the
 * fields to their handlers before a file is read, and TerminerLigneImport moves the line number on
 * after each line. The handlers, the preview drawing and the error hint meet through one pass
 * state and one preview object.
 */
#include "imports/texte/LignesImport.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <memory>

#include "controls/VclDessin.h"
#include "imports/texte/FicheProgression.h"
#include "imports/texte/VclImportExport.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"

namespace tvl {

namespace {

// pupils and pupils' groups
constexpr TCaseLigneImport kCasesEleve[] = {
    {"ColEleveBidon", 1}, {"ColEleveNAbsence", 4}, {"ColEleveNRetard", 4}, {"ColEleveNom", 25},
    {"ColElevePrenom", 25}, {"ColElevePrenom2", 25}, {"ColElevePrenom3", 25}, {"ColEleveNaissance", 11},
    {"ColEleveSexe", 1}, {"ColEleveAdresse1", 32}, {"ColEleveAdresse2", 32}, {"ColEleveAdresse3", 32},
    {"ColEleveAdresse4", 32}, {"ColEleveCodePostal", 10}, {"ColEleveVille", 32}, {"ColElevePays", 4},
    {"ColEleveEmail", 60}, {"ColELeveTelPort", 20}, {"ColEleveSmsAutorise", 1}, {"ColEleveEmailAutorise", 1},
    {"ColEleveClasse", 30}, {"ColEleveLogin", 32}, {"ColEleveMotDePasse", 12}, {"ColEleveLoginENT", 32},
    {"ColEleveLieu", 30}, {"ColEleveNation", 30}, {"ColEleveMajeur", 1}, {"ColElevePupille", 1},
    {"ColEleveOrphelin", 1}, {"ColEleveNoNation", 13}, {"ColEleveDateEntree", 11}, {"ColEleveDateSortie", 11},
    {"ColEleveDernEtb", 30}, {"ColEleveEtbPrece", 30}, {"ColEleveFormation", 40}, {"ColEleveRedoubl", 1},
    {"ColEleveGroupes", 255}, {"ColEleveOptions", 30}, {"ColEleveOption1", 30}, {"ColEleveOption2", 30},
    {"ColEleveOption3", 30}, {"ColEleveOption4", 30}, {"ColEleveOption5", 30}, {"ColEleveOption6", 30},
    {"ColEleveQualite", 35}, {"ColEleveStatut", 35}, {"ColEleveDernForma", 40}, {"ColEleveDernClasse", 30},
    {"ColEleveResp1Civil", 20}, {"ColEleveResp1Nom", 25}, {"ColEleveResp1Prenom", 25}, {"ColEleveResp1Adr1", 32},
    {"ColEleveResp1Adr2", 32}, {"ColEleveResp1Adr3", 32}, {"ColEleveResp1Adr4", 32}, {"ColEleveResp1CP", 10},
    {"ColEleveResp1Ville", 32}, {"ColEleveResp1Pays", 30}, {"ColEleveResp1Email", 60}, {"ColEleveResp1TelF", 20},
    {"ColEleveResp1TelP", 20}, {"ColEleveResp1TelB", 20}, {"ColEleveResp1MDP", 12}, {"ColEleveResp1Login", 32},
    {"ColEleveResp1LoginENT", 12}, {"ColEleveResp2Civil", 20}, {"ColEleveResp2Nom", 25}, {"ColEleveResp2Prenom", 25},
    {"ColEleveResp2Adr1", 32}, {"ColEleveResp2Adr2", 32}, {"ColEleveResp2Adr3", 32}, {"ColEleveResp2Adr4", 32},
    {"ColEleveResp2CP", 10}, {"ColEleveResp2Ville", 32}, {"ColEleveResp2Pays", 30}, {"ColEleveResp2Email", 60},
    {"ColEleveResp2TelF", 20}, {"ColEleveResp2TelP", 20}, {"ColEleveResp2TelB", 20}, {"ColEleveResp2MDP", 12},
    {"ColEleveResp2Login", 32}, {"ColEleveResp2LoginENT", 12}, {"ColEleveJeuCoeff", 255}, {"ColEleveContact1Nom", 45},
    {"ColEleveContact1TelPerso", 20}, {"ColEleveContact1TelPro", 20}, {"ColEleveContact2Nom", 45}, {"ColEleveContact2TelPerso", 20},
    {"ColEleveContact2TelPro", 20}, {"ColEleveContact3Nom", 45}, {"ColEleveContact3TelPerso", 20}, {"ColEleveContact3TelPro", 20},
    {"ColEleveCertifSecurite", 20}, {"ColEleveBrevetInfoInternet", 20}, {"ColEleveEntreprise", 50}, {"ColEleveExamenScolaire", 20},
    {"ColEleveAFPS", 1}, {"ColEleveFamille", 16}, {"ColEleveMDSNom", 20}, {"ColEleveMDSPrenom", 25},
    {"ColEleveNumeroGEP", 4},
};

// subjects
constexpr TCaseLigneImport kCasesMatiere[] = {
    {"ColMatiereBidon", 1}, {"ColMatiereCode", 16}, {"ColMatiereLibelle", 30}, {"ColMatiereLibelleLong", 65},
    {"ColMatiereEquivalence", 30}, {"ColMatiereEquivalenceLong", 30},
};

// teachers
constexpr TCaseLigneImport kCasesProfesseur[] = {
    {"ColProfBidon", 5}, {"ColProfCiv", 20}, {"ColProfNom", 30}, {"ColProfPrenom", 16},
    {"ColProfClassePrincipale", 30}, {"ColProfFamille", 255}, {"ColProfAutorisation", 30}, {"ColProfEMail", 50},
    {"ColProfLoginInternet", 32}, {"ColProfMotDePasseInternet", 12}, {"ColProfMotDePasseDravo", 12}, {"ColProfLoginENT", 32},
    {"ColProfAdresse1", 32}, {"ColProfAdresse2", 32}, {"ColProfAdresse3", 32}, {"ColProfAdresse4", 32},
    {"ColProfVille", 30}, {"ColProfCodePostal", 10}, {"ColProfNumTelFixe", 20}, {"ColProfNumTelPort", 20},
    {"ColProfNUMEN", 16}, {"ColProfDestEmail", 1}, {"ColProfCorrespParentsDEleve", 1}, {"ColProfSMSAutorise", 1},
    {"ColProfConsultationCDT", 1}, {"ColProfDiscipline", 15},
};

// classes
constexpr TCaseLigneImport kCasesClasse[] = {
    {"ColClasseBidon", 5}, {"ColClasseNom", 30}, {"ColClasseTauxAbs", 4}, {"ColClasseNbrRet", 4},
    {"ColClasseEffectif", 4}, {"ColClasseNiveau", 10}, {"ColClasseFiliere", 4}, {"ColClasseNotation", 14},
    {"ColClasseProfPrincipal", 66}, {"ColClasseProfPrincipal2", 66}, {"ColClasseMaquetteReleve", 16}, {"ColClasseBulletin", 20},
    {"ColClasseDateConseil", 20}, {"ColClasseOrientation", 4}, {"ColClasseExamenScolaire", 4}, {"ColClasseFamille", 16},
};

// groups
constexpr TCaseLigneImport kCasesGroupe[] = {
    {"ColGroupeBidon", 1}, {"ColGroupeNom", 16}, {"ColGroupeClasse", 255}, {"ColGroupeEffectif", 8},
    {"ColGroupeNotation", 14},
};

// services
constexpr TCaseLigneImport kCasesService[] = {
    {"ColServiceBidon", 1}, {"ColServiceMatiere", 30}, {"ColServiceSousMatiere", 20}, {"ColServiceEleve", 30},
    {"ColServiceGroupe", 16}, {"ColServiceProfesseur", 68}, {"ColServiceFacultatif", 4}, {"ColServiceCoefficientMatiere", 6},
    {"ColServiceNombreDevoirs", 6}, {"ColServiceVolumeHoraire", 4}, {"ColServiceCoefficientGeneral", 5}, {"ColServicePeriodesActives", 2},
    {"ColServiceJeuCoefficient", 2},
};

// staff
constexpr TCaseLigneImport kCasesPersonnel[] = {
    {"ColPersonnelBidon", 5}, {"ColPersonnelFonction", 30}, {"ColPersonnelCivilite", 20}, {"ColPersonnelNom", 30},
    {"ColPersonnelPrenoms", 16}, {"ColPersonnelAdresse1", 32}, {"ColPersonnelAdresse2", 32}, {"ColPersonnelAdresse3", 32},
    {"ColPersonnelAdresse4", 32}, {"ColPersonnelCodePostal", 10}, {"ColPersonnelVille", 30}, {"ColPersonnelFixe", 20},
    {"ColPersonnelPortable", 20}, {"ColPersonnelSMSAutorise", 1}, {"ColPersonnelEmail", 50}, {"ColPersonnelDestEmail", 1},
    {"ColPersonnelAutoSanction", 1}, {"ColPersonnelLogin", 32}, {"ColPersonnelMotDePasse", 12}, {"ColPersonnelCodeUsr", 30},
    {"ColPersonnelCorrespParentEleve", 1},
};

// inspectors
constexpr TCaseLigneImport kCasesInspecteur[] = {
    {"ColInspecteurBidon", 5}, {"ColInspecteurCivilite", 20}, {"ColInspecteurNom", 30}, {"ColInspecteurPrenoms", 16},
    {"ColInspecteurDiscipline", 255}, {"ColInspecteurAdresse1", 32}, {"ColInspecteurAdresse2", 32}, {"ColInspecteurAdresse3", 32},
    {"ColInspecteurAdresse4", 32}, {"ColInspecteurCodePostal", 10}, {"ColInspecteurVille", 30}, {"ColInspecteurFixe", 20},
    {"ColInspecteurPortable", 20}, {"ColInspecteurEmail", 50}, {"ColInspecteurLogin", 32}, {"ColInspecteurMotDePasse", 12},
};

// internship supervisors and companies
constexpr TCaseLigneImport kCasesMaitreDeStage[] = {
    {"ColMaitreDeStageBidon", 5}, {"ColMaitreDeStageCiv", 20}, {"ColMaitreDeStageNom", 20}, {"ColMaitreDeStagePrenom", 25},
    {"ColMaitreDeStageEMail", 50}, {"ColMaitreDeStageDestEMail", 1}, {"ColMaitreDeStageTelFixe", 20}, {"ColMaitreDeStageTelPort", 20},
    {"ColMaitreDeStageRaisonEntrep", 50}, {"ColMaitreDeStageAdres1Entrep", 32}, {"ColMaitreDeStageAdres2Entrep", 32}, {"ColMaitreDeStageAdres3Entrep", 32},
    {"ColMaitreDeStageAdres4Entrep", 32}, {"ColMaitreDeStageCPostalEntrep", 10}, {"ColMaitreDeStageVilleEntrep", 30}, {"ColMaitreDeStageLoginInternet", 32},
    {"ColMaitreDeStageMotDePasse", 12}, {"ColMaitreDeStageStagiaire", 255}, {"ColMaitreDeStageNomEleve", 25}, {"ColMaitreDeStagePrenomEleve", 25},
    {"ColMaitreDeStageDateNaissEleve", 11}, {"ColMaitreDeStageNoNatEleve", 13},
};
// Cases only points at one of the constant arrays above. A slot's number is its position in that
// array, so inserting an entry shifts every slot after it, along with the numbers other code uses
// for them.
struct TTableCasesImport {
    GenreLigneImport Genre;
    std::span<const TCaseLigneImport> Cases;
};

// A kind left out of this list would be given the pupils' slots by CasesLigneImport.
constexpr TTableCasesImport kTablesCasesImport[] = {
    {GenreLigneImport::Eleve, kCasesEleve},           {GenreLigneImport::Matiere, kCasesMatiere},
    {GenreLigneImport::Professeur, kCasesProfesseur}, {GenreLigneImport::Classe, kCasesClasse},
    {GenreLigneImport::Groupe, kCasesGroupe},         {GenreLigneImport::Service, kCasesService},
    {GenreLigneImport::Personnel, kCasesPersonnel},   {GenreLigneImport::Inspecteur, kCasesInspecteur},
    {GenreLigneImport::MaitreDeStage, kCasesMaitreDeStage},
};

// a preview shows a secret field's value as this many stars, whatever its length
constexpr int32_t kLongueurMasqueApercu = 8;
constexpr vcl::TColor kFondHorsCatalogueApercu = 0xE1E1E1; // RGB(225, 225, 225)
constexpr int kMargeApercu = 5;
// The widest the hint's text may run before it wraps; the window itself is 6 pixels wider.
constexpr int kLargeurBulleApercu = 300;

// Sole owner of the preview. Pointers got from ApercuImport or from a cell lookup end when it is
// replaced or released.
std::unique_ptr<TApercuImport> gApercuImport;
// Handed out by reference so that it can be replaced. It is a null image until one is set, and the
// title drawing tests for that.
QImage& MarqueurTitresApercu() {
    static QImage image;
    return image;
}

// Blanks, in the sense of the cleaning: every character up to the space.
bool EstBlancLigneImport(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Tabs and line ends go as well as spaces. In a text made only of blanks the first index runs up
// to the end, and the result is empty.
std::string RognerLigneImport(const std::string& t) {
    size_t debut = 0, fin = t.size();
    while (debut < fin && EstBlancLigneImport(t[debut])) ++debut;
    while (fin > debut && EstBlancLigneImport(t[fin - 1])) --fin;
    return t.substr(debut, fin - debut);
}

// Measuring and painting both take their flags from here; with different ones the text would wrap
// differently from the size worked out for it.
int DrapeauxBulleApercu(const QWidget& w) {
    return Qt::TextWordWrap | int(w.layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
}

// Common body of the handlers for placed columns: finds the slot, cleans the text, then feeds the
// preview and the line separately, so that either can be missing.
void RangerValeurLigneImport(GenreLigneImport genre, int32_t colonne, bool& continuer, const std::string& texte) {
    TEtatPasseImport& e = EtatPasseImport();
    const TChampImportExport* champ = e.Donnee ? e.Donnee->ChampALaPosition(kSensImport, 0, colonne) : nullptr;
    // A column without a field, or with a field name the table does not hold, ends in slot 0, the
    // Bidon entry at the head of each table.
    const int32_t c = champ ? CaseLigneImportParNom(genre, TListeDonneesImportExport::LibelleChamp(champ, 0, kSensImport)) : 0;
    // The index needs no check: it is either a match found in this same table or 0, and no table
    // is empty.
    const int32_t maximum = CasesLigneImport(genre)[size_t(c)].Maximum;
    std::string resultat;
    // With a minimum of 0 the value can never be too short, so resultat is set in every case.
    const uint8_t code = NettoyerValeur(texte, true, 0, resultat, maximum);
    if (e.Apercu) {
        if (!ApercuImport()) CreerApercu();
        TApercuImport& a = *ApercuImport();
        // The preview shows the text as read, before cleaning, so that the user sees what was
        // corrected. A secret field gives eight stars even when its cell is empty.
        a.PreparerCellule(champ && champ->Secret ? std::string(kLongueurMasqueApercu, '*') : texte, e.NumeroLigne, colonne, false);
        // The error is added to the cell being prepared, so it has to come before AjouterCellule.
        // A cut value is reported as such even if it also had blanks at its ends.
        if (code == kValeurCoupee)
            a.SignalerErreurCellule(TraduireCle("EcnImportErreurChampCorrige"), TraduireCle("EcnImportErreurChampTropLong"));
        else if (code == kValeurBlancsRetires)
            a.SignalerErreurCellule(TraduireCle("EcnImportErreurChampCorrige"), TraduireCle("EcnImportErreurBlancsEnBoutDeChaine"));
        // The column count is the highest column number stored so far, not a number of cells.
        if (a.AjouterCellule()) e.NombreColonnesApercu = std::max(e.NombreColonnesApercu, colonne);
    }
    // Slot numbers have a meaning only within one kind's table, so a line of another kind is left
    // untouched.
    if (e.Ligne && e.Ligne->Genre() == genre) e.Ligne->Ranger(c, std::move(resultat));
    // Reading goes on whatever happened to the value; a correction never stops the file.
    continuer = true;
}

} // namespace

// One instance for the whole program, built at the first call; what a pass leaves in it is still
// there for the next one.
TEtatPasseImport& EtatPasseImport() {
    static TEtatPasseImport etat;
    return etat;
}

std::span<const TCaseLigneImport> CasesLigneImport(GenreLigneImport genre) {
    for (const TTableCasesImport& t : kTablesCasesImport)
        if (t.Genre == genre) return t.Cases;
    // A kind without a table gets the pupils' one, so callers can count on at least one slot.
    return kCasesEleve;
}

// Supervisors and companies share one layout. Pupils, pupils' groups and any number not listed
// fall to the pupils' layout.
GenreLigneImport GenreLigneDuGenreImport(int32_t identGenre) {
    switch (identGenre) {
    case kGenreImportMatieres: return GenreLigneImport::Matiere;
    case kGenreImportProfesseurs: return GenreLigneImport::Professeur;
    case kGenreImportClasses: return GenreLigneImport::Classe;
    case kGenreImportGroupes: return GenreLigneImport::Groupe;
    case kGenreImportServices: return GenreLigneImport::Service;
    case kGenreImportMaitresDeStage:
    case kGenreImportEntreprises: return GenreLigneImport::MaitreDeStage;
    case kGenreImportPersonnels: return GenreLigneImport::Personnel;
    case kGenreImportInspecteurs: return GenreLigneImport::Inspecteur;
    default: return GenreLigneImport::Eleve;
    }
}

// Goes from the end, so the last of two equal names would win. Letter case counts, so
// ColELeveTelPort has to be spelled the same way in the catalogue. The result 0 means either the
// first slot or no match.
int32_t CaseLigneImportParNom(GenreLigneImport genre, const std::string& nom) {
    const std::span<const TCaseLigneImport> cases = CasesLigneImport(genre);
    for (size_t i = cases.size(); i-- > 0;)
        if (nom == cases[i].Nom) return int32_t(i);
    return 0;
}

// Creates every slot of the kind as an empty string; the number of slots does not change
// afterwards.
LigneImport::LigneImport(GenreLigneImport genre) : genre_(genre), valeurs_(CasesLigneImport(genre).size()) {}

// An unknown slot gives a shared empty string, so the returned reference is valid in that case
// too. The caller cannot tell it from an empty cell.
const std::string& LigneImport::Valeur(int32_t c) const {
    static const std::string vide;
    return c >= 0 && c < NombreCases() ? valeurs_[size_t(c)] : vide;
}

// A slot outside the kind's table is ignored without a word, and a second value for the same slot
// replaces the first.
void LigneImport::Ranger(int32_t c, std::string valeur) {
    if (c < 0 || c >= NombreCases()) return;
    // a slot holds a short string: 255 characters at most, whatever its table says
    if (valeur.size() > 255) valeur.resize(255);
    valeurs_[size_t(c)] = std::move(valeur);
}

// Returns what was done to the text and puts the cleaned value in resultat. For example "  Paul "
// with a maximum of 25 gives "Paul" and kValeurBlancsRetires. A negative maximum means no limit.
uint8_t NettoyerValeur(const std::string& texte, bool couper, int32_t minimum, std::string& resultat, int32_t maximum) {
    uint8_t code = kValeurIntacte;
    std::string travail;
    if (couper && !texte.empty()) {
        // Only a space at either end gives the code for removed blanks; a tab or a line end is
        // trimmed without being reported.
        const bool blancs = texte.front() == ' ' || texte.back() == ' ';
        travail = RognerLigneImport(texte);
        code = blancs ? kValeurBlancsRetires : kValeurIntacte;
    } else {
        travail = texte;
    }
    if (maximum >= 0 && int64_t(travail.size()) > maximum) {
        // The cut is made on the text as received, leading blanks included, and trimmed again: "
        // ABCDEF" with a maximum of 4 becomes " ABC" and then "ABC". The code for a cut replaces
        // the one for blanks.
        travail = RognerLigneImport(texte.substr(0, size_t(maximum)));
        code = kValeurCoupee;
    }
    // On this exit resultat keeps what the caller had in it.
    if (int64_t(travail.size()) < minimum) return kValeurTropCourte;
    resultat = std::move(travail);
    return code;
}

void TApercuImport::PreparerCellule(const std::string& texte, int32_t ligne, int32_t colonne, bool horsCatalogue) {
    // Clearing the buffer first keeps the correction mark and hint of the previous cell from
    // passing to this one.
    tampon_ = {};
    tampon_.Valeur = texte.substr(0, 255);
    tampon_.Ligne = ligne;
    tampon_.Colonne = colonne;
    tampon_.HorsCatalogue = horsCatalogue;
}

void TApercuImport::SignalerErreurCellule(const std::string& titre, const std::string& detail) {
    tampon_.Corrigee = true;
    // The line break between title and detail is what DecouperHint later splits on, so the title
    // must not contain one.
    tampon_.Bulle = (titre + "\r\n" + detail).substr(0, 255);
}

// The first cell stored at a line and column stays: a second one for the same place is dropped and
// gives false.
bool TApercuImport::AjouterCellule() { return cellules_.emplace(std::make_pair(tampon_.Ligne, tampon_.Colonne), tampon_).second; }

// The cell returned belongs to the preview, and null means that nothing was stored there.
const TCelluleApercu* TApercuImport::Cellule(int32_t ligne, int32_t colonne) const {
    const auto i = cellules_.find({ligne, colonne});
    return i == cellules_.end() ? nullptr : &i->second;
}

// Cells are sorted by line and then column, so the last one carries the highest line number. An
// empty preview gives 0.
int32_t TApercuImport::DerniereLigne() const { return cellules_.empty() ? 0 : cellules_.rbegin()->second.Ligne; }

TApercuImport* ApercuImport() { return gApercuImport.get(); }
// Replaces a preview that already exists, and its cells are lost; the handlers therefore call this
// only when there is none.
void CreerApercu() { gApercuImport = std::make_unique<TApercuImport>(); }
void LibererApercu() { gApercuImport.reset(); }

// The reader's callback is a plain function pointer without room for a kind, so each kind gets a
// function of its own that passes its kind to the common body.
#define TVL_RANGER_VALEUR_IMPORT(nom, genre)                                                                            \
    void nom(TVyxFichierImportExport&, int32_t colonne, int32_t&, int32_t, int32_t, bool& continuer, std::string& texte, \
             bool&) {                                                                                                   \
        RangerValeurLigneImport(genre, colonne, continuer, texte);                                                    \
    }
TVL_RANGER_VALEUR_IMPORT(RangerValeurEleve, GenreLigneImport::Eleve)
TVL_RANGER_VALEUR_IMPORT(RangerValeurMatiere, GenreLigneImport::Matiere)
TVL_RANGER_VALEUR_IMPORT(RangerValeurProfesseur, GenreLigneImport::Professeur)
TVL_RANGER_VALEUR_IMPORT(RangerValeurClasse, GenreLigneImport::Classe)
TVL_RANGER_VALEUR_IMPORT(RangerValeurGroupe, GenreLigneImport::Groupe)
TVL_RANGER_VALEUR_IMPORT(RangerValeurService, GenreLigneImport::Service)
TVL_RANGER_VALEUR_IMPORT(RangerValeurPersonnel, GenreLigneImport::Personnel)
TVL_RANGER_VALEUR_IMPORT(RangerValeurInspecteur, GenreLigneImport::Inspecteur)
TVL_RANGER_VALEUR_IMPORT(RangerValeurMaitreDeStage, GenreLigneImport::MaitreDeStage)
#undef TVL_RANGER_VALEUR_IMPORT

void TraiterColonneNonPlacee(TVyxFichierImportExport&, int32_t colonne, int32_t&, int32_t, int32_t, bool& continuer,
                             std::string& texte, bool&) {
    // Set before the preview test, so that a column without a field does not stop the reading
    // outside a preview either.
    continuer = true;
    TEtatPasseImport& e = EtatPasseImport();
    if (!e.Apercu) return;
    if (!ApercuImport()) CreerApercu();
    // Such a cell goes to the preview only, marked as outside the catalogue, and never reaches the
    // line.
    ApercuImport()->PreparerCellule(texte, e.NumeroLigne, colonne, true);
    if (ApercuImport()->AjouterCellule()) e.NombreColonnesApercu = std::max(e.NombreColonnesApercu, colonne);
}

// Gives each field that can be imported the handler of its kind. It has to run once the list is
// filled, since fields added later would have none.
void AttacherRangementsImport(TListeDonneesImportExport& liste) {
    for (auto& d : liste.Donnees) {
        TTraitementColonne t = nullptr;
        switch (d->Ident) {
        case kGenreImportMatieres: t = &RangerValeurMatiere; break;
        case kGenreImportProfesseurs: t = &RangerValeurProfesseur; break;
        case kGenreImportClasses: t = &RangerValeurClasse; break;
        case kGenreImportGroupes: t = &RangerValeurGroupe; break;
        // Pupils and pupils' groups fill the same kind of line, so they share a handler; so do
        // supervisors and companies below.
        case kGenreImportEleves:
        case kGenreImportGroupesEleves: t = &RangerValeurEleve; break;
        case kGenreImportServices: t = &RangerValeurService; break;
        case kGenreImportMaitresDeStage:
        case kGenreImportEntreprises: t = &RangerValeurMaitreDeStage; break;
        case kGenreImportPersonnels: t = &RangerValeurPersonnel; break;
        case kGenreImportInspecteurs: t = &RangerValeurInspecteur; break;
        // Kinds not listed here keep the treatments their fields already have.
        default: continue;
        }
        // The handler is captured by value, as t changes with each kind. Fields not available for
        // import are passed over.
        d->ParcourirChamps([t](TChampImportExport& c) {
            if (c.Disponible[kSensImport]) c.Traitement[kSensImport] = t;
            return false;
        });
    }
}

void TerminerLigneImport(const TVyxFichierImport& composant) {
    // The number moves on even when no progress window is open, because the preview uses it to
    // place the next line's cells.
    ++EtatPasseImport().NumeroLigne;
    if (!FicheProgressionOuverte()) return;
    const int64_t taille = composant.TailleSource(), position = composant.PositionSource();
    // The window takes 32-bit values, so sizes are capped and not wrapped: a source of
    // 3,000,000,000 bytes is passed as 2,147,483,647.
    AvancerFicheProgression(nullptr, int32_t(std::min<int64_t>(position, INT32_MAX)), int32_t(std::min<int64_t>(taille, INT32_MAX)),
                            false);
}

// Decides a cell's look without drawing. When no cell was stored, the column alone decides: grey
// if it has no field, plain and empty if it has one.
TAspectCelluleApercu AspectCelluleApercu(int32_t ligne, int32_t colonne, bool champPlace) {
    TAspectCelluleApercu a;
    bool horsCatalogue = !champPlace, corrigee = false;
    if (const TCelluleApercu* c = ApercuImport() ? ApercuImport()->Cellule(ligne, colonne) : nullptr) {
        a.Texte = c->Valeur;
        corrigee = c->Corrigee;
        // The mark stored with the cell takes precedence over the column's present state.
        horsCatalogue = c->HorsCatalogue;
    }
    if (a.Texte.empty() && corrigee) a.Texte = TraduireCle("EcnImportVide2");
    a.Grise = horsCatalogue;
    // Grey and red italics exclude each other, and grey wins.
    a.RougeItalique = corrigee && !horsCatalogue;
    return a;
}

// The column comes first here, the reverse of AspectCelluleApercu; both are integers, so swapped
// arguments would compile. The result is empty for a cell with nothing to explain.
std::string BulleCelluleApercu(int32_t colonne, int32_t ligne) {
    const TCelluleApercu* c = ApercuImport() ? ApercuImport()->Cellule(ligne, colonne) : nullptr;
    return c && !c->HorsCatalogue && c->Corrigee ? c->Bulle : std::string();
}

void DessinerTitreColonneApercu(TVyxCustomList* liste, int col, int, vcl::TRect& r, TListVyxDrawState) {
    vcl::TCanvas& c = liste->Canvas();
    c.Brush.Color = liste->FixedColor();
    c.FillRect(r);
    c.Font.SetStyle(vcl::fsBold);
    c.Font.SetColor(vcl::clBlack);
    const TEtatPasseImport& e = EtatPasseImport();
    // The list counts its columns from 0 and the catalogue its positions from 1, hence the added
    // 1.
    const TChampImportExport* champ = e.Donnee ? e.Donnee->ChampALaPosition(kSensImport, 0, col + 1) : nullptr;
    DessinerTexteCellule(c, r, kMargeApercu, 0, TListeDonneesImportExport::LibelleChamp(champ, 1, kSensImport),
                         vcl::DT_LEFT | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX);
    // The marker sits 25 pixels in from the right edge and 4 below the top, drawn after the text
    // and so over a long title. Pupils' groups never show it.
    if (e.Genre != kGenreImportGroupesEleves && !MarqueurTitresApercu().isNull()) c.Draw(r.Right - 25, r.Top + 4, MarqueurTitresApercu());
}

void DessinerCelluleApercu(TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState) {
    vcl::TCanvas& c = liste->Canvas();
    const TEtatPasseImport& e = EtatPasseImport();
    const bool place = e.Donnee && e.Donnee->ChampALaPosition(kSensImport, 0, col + 1);
    // Only the column is shifted by one; the row is used directly as the preview's line number.
    const TAspectCelluleApercu a = AspectCelluleApercu(row, col + 1, place);
    c.Brush.Color = a.Grise ? kFondHorsCatalogueApercu : vcl::clWhite;
    c.FillRect(r);
    // Style and colour are set for every cell, since the canvas would otherwise keep those of the
    // cell drawn before.
    c.Font.SetStyle(a.RougeItalique ? vcl::fsItalic : 0);
    c.Font.SetColor(a.RougeItalique ? vcl::clRed : vcl::clBlack);
    DessinerTexteCellule(c, r, kMargeApercu, 0, a.Texte, vcl::DT_LEFT | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX);
}

// Passing a null image takes the marker away from the titles.
void DefinirMarqueurTitresApercu(const QImage& image) { MarqueurTitresApercu() = image; }

TErreurHintWindow::TErreurHintWindow(QWidget* parent) : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint) {
    setObjectName("ErreurHintWindow");
    // Showing the hint must not take the focus from the window the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

// Splits at the first line break only, so the detail may hold further ones: "A\r\nB" gives "A" and
// "B". Without a break the whole text is the title.
std::pair<std::string, std::string> TErreurHintWindow::DecouperHint(const std::string& hint) {
    const size_t i = hint.find("\r\n");
    if (i == std::string::npos) return {hint, {}};
    return {hint.substr(0, i), hint.substr(i + 2)};
}

// Measures the bold title and the normal detail apart, then takes the wider of the two and the sum
// of their heights. A title of 80 by 14 and a detail of 120 by 28, both starting at 0, give a
// window of 126 by 46.
QRect TErreurHintWindow::CalcHintRect(int largeurMaximale, const std::string& hint) const {
    const auto [titre, reste] = DecouperHint(hint);
    QFont gras = font(), normal = font();
    gras.setBold(true);
    normal.setBold(false);
    const int drapeaux = DrapeauxBulleApercu(*this);
    // The height of 100000 is there only to be out of reach, so that the width alone makes the
    // text wrap.
    const QRect rt = QFontMetrics(gras).boundingRect(QRect(0, 0, largeurMaximale, 100000), drapeaux, vcl::AnsiToQString(titre));
    const QRect rr = reste.empty() ? QRect()
                                   : QFontMetrics(normal).boundingRect(QRect(0, 0, largeurMaximale, 100000), drapeaux, vcl::AnsiToQString(reste));
    // Right edges are compared, not widths: text aligned to the right starts further in, and its
    // window takes the full width allowed.
    const int droite = std::max(rt.x() + rt.width(), reste.empty() ? 0 : rr.x() + rr.width());
    const int bas = rt.y() + rt.height() + (reste.empty() ? 0 : rr.y() + rr.height());
    return QRect(0, 0, droite + 6, bas + 4);
}

void TErreurHintWindow::ActiverHint(const QPoint& position, const std::string& hint) {
    // Kept because painting happens later, when the caller's string may be gone.
    hint_ = hint;
    if (hint.empty()) {
        hide();
        return;
    }
    setGeometry(QRect(position, CalcHintRect(kLargeurBulleApercu, hint).size()));
    show();
    // Asks for a repaint even when the new text needs the same place and size as the old one.
    update();
}

void TErreurHintWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::ToolTipBase));
    // the colour of the screen's hint font
    p.setPen(palette().color(QPalette::ToolTipText));
    // Split again exactly as for the measuring, since title and detail need different fonts and so
    // two drawing calls.
    const auto [titre, reste] = DecouperHint(hint_);
    const int drapeaux = DrapeauxBulleApercu(*this);
    QFont gras = font(), normal = font();
    gras.setBold(true);
    normal.setBold(false);
    p.setFont(gras);
    p.drawText(rect().adjusted(2, 2, 0, 0), drapeaux, vcl::AnsiToQString(titre));
    if (reste.empty()) return;
    p.setFont(normal);
    // The detail starts at a fixed 16 pixels, 14 below the top of the title.
    p.drawText(rect().adjusted(2, 16, 0, 0), drapeaux, vcl::AnsiToQString(reste));
}

} // namespace tvl
