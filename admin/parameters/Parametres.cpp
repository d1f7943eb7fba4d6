/*
 * Reads and writes the settings of the current database, held partly in its parameter block,
 * partly in the file header and partly in memory alone. Readers decode the bytes where they lie.
 * Most writers turn a value into bytes and name a row of one table; a single routine then
 * compares, enters the change hook, copies and runs the row's side effects. A few setters and the
 * two routines that set defaults write directly, outside that path. At start-up, readers and
 * writers are published as callbacks for the screens and the data tables, and the values held in
 * memory alone are reset.
 */
#include "admin/parameters/Parametres.h"

#include <cmath>
#include <cstring>
#include <span>
#include <vector>

#include "admin/parameters/VoisinsParametres.h"
#include "basefile/EnteteBase.h"
#include "basefile/ReglagesEntete.h"
#include "controls/AdministrationPourEcrans.h"
#include "tables/AdministrationPourDonnees.h"
#include "controls/ParametresSession.h"
#include "controls/VieScolairePourEcrans.h"
#include "dialogs/ColonnesListes.h"
#include "foundation/Erreurs.h"
#include "recordstore/Commandes.h"
#include "recordstore/ConsultationReseau.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/ChangementHorsEnregistrements.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/MaintenanceCours.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TOrdreModifierDerniereDateAnneeScolaire, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierDerniereDateAnneeScolaire>)

namespace {

// Asked again at each use instead of being kept, so readers and writers follow a change of current
// database.
ParametresBase& P_Parametres() { return ParametresBaseCourante(); }

// Les textes du bloc d'identité de l'établissement : décalage de l'octet de longueur, largeur.
struct ChampIdentite {
    // The width leaves out the length byte, so a field takes Largeur + 1 bytes.
    size_t Decalage, Largeur;
};
// The fields touch one another: kCP starts at 512 and takes 1 + 10 bytes, so kVille starts at 523.
// Changing one width means moving each later offset by the same amount.
constexpr ChampIdentite kNomInfos{0, 255}, kAdresse{256, 255}, kCP{512, 10}, kVille{523, 30}, kAcademie{554, 30},
    kDepartement{585, 40}, kTelSecretariat{626, 20}, kTelScolarite{647, 20}, kFax{668, 20}, kNumero{689, 8}, kEmail{698, 50},
    kHttp{749, 200};
// The last field must end exactly where the block ends: 749 + 200 + 1 = 950. Only the end is
// checked, not the joins between the fields before it.
static_assert(kHttp.Decalage + kHttp.Largeur + 1 == sizeof(ParametresBase::Coordonnees));

// Les mots de réglage de l'en-tête qui portent les options, par numéro de mot.
constexpr size_t kMotGenreZentil = 6, kMotEcartZentilHaut = 7, kMotEcartZentilBas = 8, kMotNomFichierDos = 10,
                 kMotCompression = 14, kMotAfficherMoyenne = 15, kMotImpMoyenne = 16, kMotDJBrute = 17, kMotGeleGrille = 19,
                 kMotPremierJourSemaine = 20, kMotReglementAbsenceAuto = 22, kMotResultatRegroupement = 23,
                 kMotArrondiBrevet = 24, kMotTypeNotation = 25, kMotActiviteFiliere = 27;
// Les mots supplémentaires : la gestion des entreprises, le numéro du dernier courrier (que le
// crochet relit avec l'en-tête : les postes d'une base partagée comptent ensemble), la durée
// d'une heure.
constexpr size_t kSuppActiviteEntreprise = 0, kSuppNumeroCourrier = 3, kSuppDureeHeure = 6;
// Le bloc des modèles des motifs inconnus : absence, retard (lettres), absence, retard (SMS).
constexpr size_t kLettreAbsence = 0, kLettreRetard = 1, kSMSAbsence = 2, kSMSRetard = 3;
// Les dates de suspension : la fin, puis les deux créneaux de 24 octets.
constexpr size_t kCreneaux = 8;

// Ce que l'en-tête ne porte pas : par base, la nomenclature de l'examen ; pour le programme,
// quelques options.
struct SupplementBase {
    // A byte and not a bool, so that a row of the table can expose it and compare it with what
    // Drapeau builds.
    uint8_t Notanet = 0;
};
// Indexed directly by NumeroBaseCourante, which must therefore lie between 0 and
// kNombreBasesOuvertes - 1 whenever these values are read, changed or reset.
SupplementBase Supplements[kNombreBasesOuvertes];
// One copy serves all the open databases, so a change made under one is seen under the others. The
// initialisers below are the defaults that "Options = {}" brings back.
struct OptionsProgramme {
    uint8_t NotationParDefaut = 1;
    uint8_t ActiviteEnt = 0;
    // OptionsParDefaut leaves this one alone; OptionsDemarrage and InitialiserBlocsParametres put
    // it back to 1.
    uint8_t VisibiliteAppelsNonFaits = 1;
    uint8_t AutorisationSuppAbsenceProf = 0;
    // aucune base ne le garde ni ne le change : il reprend sa valeur avec chaque base
    int32_t ModeServices = 2;
    // Twelve ones are spelled out because a shorter list would fill the rest with zeros.
    std::array<uint8_t, 12> Rubriques{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};
OptionsProgramme Options;

// The length byte is capped by the width of the field, so a wrong one cannot pull in the next
// field: a stored length of 200 in kCP still gives 10 characters.
std::string TexteIdentite(const ChampIdentite& c) {
    const uint8_t* o = P_Parametres().Coordonnees.data() + c.Decalage;
    return std::string(reinterpret_cast<const char*>(o + 1), std::min<size_t>(o[0], c.Largeur));
}

// A view on the variable itself, not a copy: writing through it changes the setting. The variable
// must outlive the view, and its type must be one that can be copied byte by byte.
template <class T>
std::span<uint8_t> Octets(T& v) {
    return {reinterpret_cast<uint8_t*>(&v), sizeof v};
}
// A copy of the bytes, as long as the type of the argument. The caller must pass the stored type
// exactly: an int32_t gives 4 bytes, which Appliquer refuses for a 2-byte word.
template <class T>
std::vector<uint8_t> Valeur(const T& v) {
    const auto* o = reinterpret_cast<const uint8_t*>(&v);
    return {o, o + sizeof v};
}
// For the 16-bit words of the header. Larger values wrap, 70000 becoming 4464, so callers with a
// real number check its range first; a bool arrives as 0 or 1.
std::vector<uint8_t> Mot(int32_t v) { return Valeur(uint16_t(v)); }
// For settings held in one byte. It cannot stand in for Mot, since the sizes would differ and the
// change would be refused.
std::vector<uint8_t> Drapeau(bool v) { return Valeur(uint8_t(v ? 1 : 0)); }

// Un texte coupé, en chaîne courte de la largeur du champ : longueur, caractères, zéros.
std::vector<uint8_t> TexteParametres(const std::string& t, size_t coupe, size_t largeur) {
    // The count is in bytes, whatever the encoding. The cut must not exceed the width, nor 255,
    // which is the most the length byte can hold. "ABC" in a field of width 30 gives 31 bytes: 3,
    // the three letters and 27 zeros, which wipe the tail of a longer old text when copied.
    const size_t n = std::min(t.size(), coupe);
    std::vector<uint8_t> v(largeur + 1, 0);
    v[0] = uint8_t(n);
    std::memcpy(v.data() + 1, t.data(), n);
    return v;
}

// The view takes in the length byte, hence the + 1, to match what TexteParametres builds.
std::span<uint8_t> Identite(const ChampIdentite& c) { return {P_Parametres().Coordonnees.data() + c.Decalage, c.Largeur + 1}; }
// Two bytes wide, so the value written here has to come from Mot.
std::span<uint8_t> MotReglage(size_t mot) { return Octets(Entete.Reglages[mot]); }
std::span<uint8_t> Grille(size_t i) { return Octets(P_Parametres().Grille.Valeurs[i]); }

// Octets compares the whole value, Texte the length and the characters in use, Creneau the flag
// and the two times.
enum class Comparaison { Octets, Texte, Creneau };

// Une ligne de la table des modificateurs : où vit la valeur, la coupe d'un texte, la commande,
// « toujours », et l'effet en plus, dans le crochet ou après lui.
struct Modificateur {
    // Handed to ChangerHorsEnregistrements to identify the change.
    uint32_t Commande;
    // A function and not an address, because the place depends on the current database and is
    // looked up again inside the hook. An empty view means there is no such place. Only the time
    // slot row uses the index.
    std::span<uint8_t> (*Lieu)(int indice);
    // Used for text rows only, through ModifierTexte; it may be smaller than the field.
    size_t Coupe = 0;
    // Skips the comparison, so that the change and its side effects go through even when the bytes
    // are the same.
    bool Toujours = false;
    Comparaison Comparer = Comparaison::Octets;
    // Runs inside the hook, after the copy: it sees the new value and may complete it there.
    void (*Dedans)(int indice) = nullptr;
    // Runs once the hook has ended, and only if the change was accepted.
    void (*Apres)() = nullptr;
};

// Both sides must already have the same size, which Appliquer checks before calling.
bool Egal(const Modificateur& m, std::span<const uint8_t> stocke, const std::vector<uint8_t>& nouveau) {
    switch (m.Comparer) {
    case Comparaison::Texte:
        // What lies beyond the length is ignored, so leftovers of an older, longer text do not
        // count as a difference. Two empty texts are equal, since zero bytes are compared.
        return stocke[0] == nouveau[0] && std::memcmp(stocke.data() + 1, nouveau.data() + 1, nouveau[0]) == 0;
    // Byte 0 is the flag and bytes 8 to 23 hold the two times, so bytes 1 to 7 are left out.
    case Comparaison::Creneau:
        // le bourrage ne compte pas
        return stocke[0] == nouveau[0] && std::memcmp(stocke.data() + 8, nouveau.data() + 8, 16) == 0;
    case Comparaison::Octets: break;
    }
    // Doubles are compared by their bits as well: 0.0 and -0.0 differ, and a NaN equals the same
    // NaN.
    return std::memcmp(stocke.data(), nouveau.data(), nouveau.size()) == 0;
}

// The path shared by all the rows of the table. False has several meanings: no such place or a
// wrong size, a value already equal, or a change refused. A caller cannot tell "nothing to do"
// from "refused".
bool Appliquer(const Modificateur& m, int indice, const std::vector<uint8_t>& nouveau) {
    // Guards the copy below. Slot number 3, for example, gives an empty view, 0 is not 24, and
    // nothing is written.
    if (m.Lieu(indice).size() != nouveau.size()) return false;
    // Tested before the hook, so an unchanged value does not reach it.
    if (!m.Toujours && Egal(m, m.Lieu(indice), nouveau)) return false;
    // un poste en consultation ne change aucun réglage de la base, même dans sa propre mémoire
    const bool fait = ChangerHorsEnregistrements(m.Commande, [&] {
        // relu dans le crochet : l'en-tête vient d'y être relu
        std::span<uint8_t> lieu = m.Lieu(indice);
        // The sizes were checked above, so the copy fills the place exactly.
        std::memcpy(lieu.data(), nouveau.data(), nouveau.size());
        // Must follow the copy: CompleterNomSource looks at the name in the new block, and
        // NettoyerCoursDemiJournees at the new half-days.
        if (m.Dedans) m.Dedans(indice);
        // Called for each row and not just those of the grid, after the copy and the row's own
        // effect, so that it works from the final values.
        SuivreGrilleHoraireEntete();
    });
    // A refused change must not trigger the screen updates that follow.
    if (!fait) return false;
    if (m.Apres) m.Apres();
    return true;
}

// La colonne d'un jour ouvré dans la grille de l'emploi du temps : les jours ouvrés qui le
// précèdent.
int RangJourOuvre(size_t jour) {
    // Only the days before the given one are counted. With days 0, 1 and 3 open and day 2 closed,
    // day 3 gets column 2.
    int rang = 0;
    for (size_t j = 0; j < jour; ++j) rang += P_Parametres().JoursOuvres[j] ? 1 : 0;
    return rang;
}

// Une grille figée par un emploi du temps importé perd les cours des demi-journées fermées.
void NettoyerCoursDemiJournees(int) {
    // While the grid is not frozen, closing a half-day deletes no lesson.
    if (!GeleParametreGrille()) return;
    // Each day owns two bytes of DemiJournees: day 3 has bytes 6 and 7, for halves 0 and 1.
    for (size_t j = 0; j < 7; ++j) {
        // A closed day has no column. Its rank would be that of the next open day, whose lessons
        // would be deleted in its place: with day 2 closed, days 2 and 3 both give rank 2.
        if (!P_Parametres().JoursOuvres[j]) continue;
        if (!P_Parametres().DemiJournees[2 * j]) CoursSupprimerDemiJournee(RangJourOuvre(j), 0);
        if (!P_Parametres().DemiJournees[2 * j + 1]) CoursSupprimerDemiJournee(RangJourOuvre(j), 1);
    }
}

// Attached to the row of the open days as an effect run after the hook, so the week is worked out
// from the days already stored.
void RecalculerSemaineGrilleAbsences() { VieScolaireEcrans.GrilleAbsenceRecalculerSemaine(); }

// Completes the import block just copied into the header, while still inside the hook, so that the
// name is part of the same change.
void CompleterNomSource(int) {
    uint8_t* b = Entete.Parametres344.data();
    // A name given by the caller is kept; only an empty one is filled in.
    if (b[kImportAutoNomSource] != 0) return;
    // Source kind 1 takes its name from one session parameter, and any other kind, zero included,
    // from the second.
    const std::string nom = LireParametreSession(b[kImportAutoGenreSource] == 1 ? "Base Dm" : "Base Vyx");
    // The length has to fit in one byte. An empty session parameter leaves the name empty, and the
    // next change of the block tries again.
    const size_t n = std::min<size_t>(nom.size(), 255);
    b[kImportAutoNomSource] = uint8_t(n);
    std::memcpy(b + kImportAutoNomSource + 1, nom.data(), n);
}

// Reads the setting back through ActiviteFiliere, so it has to run after the change. The condition
// also needs ProfesseurConnecte to differ from 1, whatever the setting says.
void DrapeauxColonneFiliere() {
    constexpr uint8_t kListeClasses = 7;
    ModifierDrapeauxColonneListe(kListeClasses, "ColClasseFiliere", ActiviteFiliere() && ProfesseurConnecte != 1, 3);
}

// The writers convert their unsigned identifier to int32_t so that it has the size of this place;
// the readers convert it back.
std::span<uint8_t> Modele(size_t i) { return Octets(P_Parametres().ReglagesGrille[i]); }

// These are positions in kModificateurs, and nothing ties a name to its row except the order. A
// new entry goes at the same place in both lists, before kNombreModificateurs, which gives the
// table its size. One row too few would leave a null Lieu at the end.
enum Indice : size_t {
    iPremiereDate, iNomEtablissement, iDemiJournees, iAnneeScolaire, iJoursOuvres, iDateFinSuspension, iCreneau,
    iLettreAbsence, iLettreRetard, iSMSAbsence, iSMSRetard, iImportAuto, iAlerteImport, iNomInfos, iAdresse, iCP, iVille,
    iAcademie, iDepartement, iTelSecretariat, iTelScolarite, iFax, iNumero, iEmail, iHttp, iMinutesParPlace,
    iPlacesParHeure, iHeuresParJour, iPlacesParJour, iJoursParSemaine, iPlacesParSemaine, iPlacesParSemaineComplete,
    iPlaceDemiJournee, iGenreZentil, iEcartHaut, iEcartBas, iAfficherMoyenne, iImpMoyenne, iDJBrute, iArrondiBrevet,
    iNomFichierDos, iImpBulletin, iActiviteFiliere, iActiviteEntreprise, iCompression, iReglementAbsence, iDureeRetard,
    iResultatRegroupement, iActiviteEnt, iVisibiliteAppels, iNumeroCourrier, iNotationParDefaut, iSuppAbsenceProf,
    iNotanet, iActiviteSMS, iDateMiseAJourSMS, iAffichageHistorique, kNombreModificateurs
};

// La table des modificateurs, dans l'ordre des indices.
const Modificateur kModificateurs[kNombreModificateurs] = {
    {CM_MODIFIER_PREMIEREDATE, [](int) { return Octets(P_Parametres().PremierJour); }},
    {CM_MODIFIER_NOMETABLISSEMENT, [](int) { return Octets(P_Parametres().NomImprime); }, 255, false, Comparaison::Texte},
    {CM_MODIFIER_DJETABLISSEMENT, [](int) { return std::span<uint8_t>(P_Parametres().DemiJournees); }, 0, true, Comparaison::Octets,
     NettoyerCoursDemiJournees},
    {CM_MODIFIER_ANNEESCOLAIRE, [](int) { return Octets(P_Parametres().LibelleAnnee); }, 12, false, Comparaison::Texte},
    {CM_MODIFIER_JOURSOUVRES, [](int) { return std::span<uint8_t>(P_Parametres().JoursOuvres); }, 0, true, Comparaison::Octets, nullptr,
     RecalculerSemaineGrilleAbsences},
    {CM_MODIFIER_DATEFINSUSPENSIONIMPORT, [](int) { return std::span<uint8_t>(P_Parametres().ParametresDivers.data(), 8); }},
    {CM_MODIFIER_CRENEAUXSUSPENSIONIMPORT,
     [](int n) {
         // Slots are numbered from 1. Any other number gives an empty view, which Appliquer turns
         // into a refusal.
         if (n != 1 && n != 2) return std::span<uint8_t>();
         // Slot 1 starts at byte 8, after the end date, and slot 2 at 8 + 24 = 32.
         return std::span<uint8_t>(P_Parametres().ParametresDivers.data() + kCreneaux + 24 * size_t(n - 1), 24);
     },
     0, false, Comparaison::Creneau},
    {CM_MODIFIER_LETTRE_TYPE_ABSENCE_DE_MOTIF_INCONNU, [](int) { return Modele(kLettreAbsence); }},
    {CM_MODIFIER_LETTRE_TYPE_RETARD_DE_MOTIF_INCONNU, [](int) { return Modele(kLettreRetard); }},
    {CM_MODIFIER_SMSTYPE_ABSENCE_DE_MOTIF_INCONNU, [](int) { return Modele(kSMSAbsence); }},
    {CM_MODIFIER_SMSTYPE_RETARD_DE_MOTIF_INCONNU, [](int) { return Modele(kSMSRetard); }},
    {CM_MODIFIER_PARAM_IMPORT_AUTO_VYX, [](int) { return std::span<uint8_t>(Entete.Parametres344); }, 0, true,
     Comparaison::Octets, CompleterNomSource},
    {CM_MODIFIER_ALERTE_IMPORT_AUTO_VYX, [](int) { return std::span<uint8_t>(Entete.Parametres344.data() + kImportAutoAlerte, 2); },
     0, true},
    {CM_MODIFIER_NOMINFOSETABLISSEMENT, [](int) { return Identite(kNomInfos); }, 255, false, Comparaison::Texte},
    {CM_MODIFIER_ADRESSEETABLISSEMENT, [](int) { return Identite(kAdresse); }, 255, false, Comparaison::Texte},
    {CM_MODIFIER_CPETABLISSEMENT, [](int) { return Identite(kCP); }, 10, false, Comparaison::Texte},
    {CM_MODIFIER_VILLEETABLISSEMENT, [](int) { return Identite(kVille); }, 30, false, Comparaison::Texte},
    {CM_MODIFIER_ACADEMIEETABLISSEMENT, [](int) { return Identite(kAcademie); }, 30, false, Comparaison::Texte},
    // le champ tient 40 caractères, le modificateur en garde 30
    {CM_MODIFIER_DEPARTEMENTETABLISSEMENT, [](int) { return Identite(kDepartement); }, 30, false, Comparaison::Texte},
    {CM_MODIFIER_TELSECRETARIAT, [](int) { return Identite(kTelSecretariat); }, 20, false, Comparaison::Texte},
    {CM_MODIFIER_TELSCOLARITE, [](int) { return Identite(kTelScolarite); }, 20, false, Comparaison::Texte},
    {CM_MODIFIER_FAXETABLISSEMENT, [](int) { return Identite(kFax); }, 20, false, Comparaison::Texte},
    {CM_MODIFIER_NUMEROETABLISSEMENT, [](int) { return Identite(kNumero); }, 8, false, Comparaison::Texte},
    {CM_MODIFIER_EMAILETABLISSEMENT, [](int) { return Identite(kEmail); }, 50, false, Comparaison::Texte},
    {CM_MODIFIER_ADRESSE_HTTP_ETABLISSEMENT, [](int) { return Identite(kHttp); }, 200, false, Comparaison::Texte},
    {CM_MODIFIER_MINUTESPARPLACE, [](int) { return Grille(0); }},
    {CM_MODIFIER_PLACESPARHEURE, [](int) { return Grille(1); }},
    {CM_MODIFIER_HEURESPARJOUR, [](int) { return Grille(2); }},
    {CM_MODIFIER_PLACESPARJOUR, [](int) { return Grille(3); }},
    {CM_MODIFIER_JOURSPARSEMAINE, [](int) { return Grille(4); }},
    {CM_MODIFIER_PLACESPARSEMAINE, [](int) { return Grille(5); }},
    {CM_MODIFIER_PLACESPARSEMAINECOMPLETE, [](int) { return Grille(6); }},
    {CM_MODIFIER_PLACEDEMIJOURNEE, [](int) { return Grille(7); }},
    {CM_MODIFIER_GENREZENTILPARDEFAUT, [](int) { return MotReglage(kMotGenreZentil); }},
    {CM_MODIFIER_ECARTZENTILHAUT, [](int) { return MotReglage(kMotEcartZentilHaut); }},
    {CM_MODIFIER_ECARTZENTILBAS, [](int) { return MotReglage(kMotEcartZentilBas); }},
    {CM_MODIFIER_AFFICHERMOYENNEGENERALE, [](int) { return MotReglage(kMotAfficherMoyenne); }},
    {CM_MODIFIER_IMPMOYENNEGENERALE, [](int) { return MotReglage(kMotImpMoyenne); }},
    {CM_MODIFIER_DJBRUTEBULLETIN, [](int) { return MotReglage(kMotDJBrute); }},
    {CM_MODIFIER_ARRONDIGENERALBREVET, [](int) { return MotReglage(kMotArrondiBrevet); }},
    {CM_MODIFIER_NOMFICHIERDOS, [](int) { return MotReglage(kMotNomFichierDos); }},
    {CM_MODIFIER_PARAM_IMP_BULLETIN, [](int) { return std::span<uint8_t>(Entete.ImpressionBulletins); }, 0, true},
    {CM_MODIFIER_ACTIVITE_FILIERE, [](int) { return MotReglage(kMotActiviteFiliere); }, 0, false, Comparaison::Octets, nullptr,
     DrapeauxColonneFiliere},
    {CM_MODIFIER_ACTIVITE_ENTREPRISE, [](int) { return Octets(Entete.Supplementaires[kSuppActiviteEntreprise]); }},
    {CM_MODIFIER_OPTION_COMPRESSION_FICHIER_DE_NOTES, [](int) { return MotReglage(kMotCompression); }},
    {CM_MODIFIER_REGLEMENT_ABSENCE_AUTO, [](int) { return MotReglage(kMotReglementAbsenceAuto); }},
    {CM_MODIFIER_DUREE_RETARD_DEFAUT, [](int) { return Octets(Entete.ParametreAbsences); }},
    {CM_MODIFIER_AFFICHER_RESULTAT_REGROUPEMENT, [](int) { return MotReglage(kMotResultatRegroupement); }},
    {CM_MODIFIER_ACTIVITE_ENT, [](int) { return Octets(Options.ActiviteEnt); }},
    {CM_MODIFIER_VISIBILITE_APPELS_NON_FAITS, [](int) { return Octets(Options.VisibiliteAppelsNonFaits); }},
    {CM_MODIFIER_NUMERO_COURRIER, [](int) { return Octets(Entete.Supplementaires[kSuppNumeroCourrier]); }, 0, true},
    {CM_MODIFIER_NOTATION_PAR_DEFAUT, [](int) { return Octets(Options.NotationParDefaut); }},
    {CM_MODIFIER_AUTORISATION_SUPP_ABSENCE_PROF, [](int) { return Octets(Options.AutorisationSuppAbsenceProf); }},
    {CM_MODIFIER_UTILISATION_NOMENCLATURE_NOTANET, [](int) { return Octets(Supplements[NumeroBaseCourante].Notanet); }},
    {CM_MODIFIER_ACTIVITE_SMS, [](int) { return Octets(P_Parametres().ServiceSMS); }},
    {CM_MODIFIER_DATE_MISE_A_JOUR_SMS, [](int) { return Octets(P_Parametres().DateCommunication); }},
    {CM_MODIFIER_PARAM_AFFICHAGE_HISTORIQUE, [](int) { return std::span<uint8_t>(P_Parametres().HistoriqueResultats); }},
};

// The index matters to the time slot row alone; the other rows ignore it.
bool Modifier(Indice i, const std::vector<uint8_t>& valeur, int indice = 0) { return Appliquer(kModificateurs[i], indice, valeur); }
bool ModifierTexte(Indice i, const std::string& texte) {
    const Modificateur& m = kModificateurs[i];
    // The width comes from the place itself and the cut from the row. For the department, that
    // gives 41 bytes holding at most 30 characters of text.
    return Appliquer(m, 0, TexteParametres(texte, m.Coupe, m.Lieu(0).size() - 1));
}

// Describes the order's single parameter, at position 0, where the constructor writes it and
// Executer reads it.
constexpr TParametreOrdre kParametresOrdre[] = {{"DerniereDate", "TDateTime", tkFloat}};

} // namespace

// ---------------------------------------------------------------- lecteurs

std::string NomFichierBase() { return P_Parametres().NomBaseEnregistre.Texte(); }
double PremiereDate() { return P_Parametres().PremierJour; }
double DerniereDate() { return P_Parametres().DernierJour; }
double DateNotationDebut() { return P_Parametres().Date1; }
double DateNotationFin() { return P_Parametres().Date2; }
// An index outside 0 to 5 gives 0 instead of reading past the table.
double TableauDate(int indice) { return indice >= 0 && indice < 6 ? P_Parametres().DatesAnneeScolaire[size_t(indice)] : 0; }
// A copy is returned: changing it does nothing to the database until it goes through
// ModifierDemiJourneesEtablissement.
std::array<uint8_t, 14> DemiJournees() { return P_Parametres().DemiJournees; }
std::array<uint8_t, 7> JoursOuvres() { return P_Parametres().JoursOuvres; }
std::string NomInfosEtablissement() { return TexteIdentite(kNomInfos); }
std::string AdresseEtablissement() { return TexteIdentite(kAdresse); }
std::string CPEtablissement() { return TexteIdentite(kCP); }
std::string VilleEtablissement() { return TexteIdentite(kVille); }
std::string AcademieEtablissement() { return TexteIdentite(kAcademie); }
std::string DepartementEtablissement() { return TexteIdentite(kDepartement); }
std::string TelSecretariat() { return TexteIdentite(kTelSecretariat); }
std::string TelScolarite() { return TexteIdentite(kTelScolarite); }
std::string FaxEtablissement() { return TexteIdentite(kFax); }
std::string NumeroEtablissement() { return TexteIdentite(kNumero); }
std::string EmailEtablissement() { return TexteIdentite(kEmail); }
std::string AdresseHttpEtablissement() { return TexteIdentite(kHttp); }
std::string NomEtablissement() { return P_Parametres().NomImprime.Texte(); }
// Five 32-bit integers read from offsets 0, 4, 8, 12 and 16 of the block.
std::array<int32_t, 5> ChoixPeriodes() {
    std::array<int32_t, 5> c;
    for (size_t i = 0; i < 5; ++i) c[i] = int32_t(LireU32(P_Parametres().Parametres20.data() + 4 * i));
    return c;
}
// The positions must agree with the Grille(n) rows of the table and with the values set by
// InitialiserParametresGrille.
int32_t MinutesParPlace() { return P_Parametres().Grille.Valeurs[0]; }
int32_t PlacesParHeure() { return P_Parametres().Grille.Valeurs[1]; }
int32_t HeuresParJour() { return P_Parametres().Grille.Valeurs[2]; }
int32_t JoursParSemaine() { return P_Parametres().Grille.Valeurs[4]; }
// Stored and not worked out on reading. When the places per day or the days per week change,
// whoever changes them must write this value too, as AjusterGrilleHoraire does.
int32_t PlacesParSemaine() { return P_Parametres().Grille.Valeurs[5]; }
int32_t PlacesParSemaineComplete() { return P_Parametres().Grille.Valeurs[6]; }
int32_t PlaceDemiJournee() { return P_Parametres().Grille.Valeurs[7]; }
// Weeks count from 1, so week 1 is entry 0. With the values set by InitialiserParametresGrille,
// weeks 1, 3 and 5 give true and weeks 2 and 4 false. Outside 1 to 52 the answer is false.
bool Quinzaine(int semaine) { return semaine >= 1 && semaine <= 52 && P_Parametres().Grille.SemainesA[size_t(semaine - 1)] != 0; }
std::array<uint8_t, 624> EnTeteEtablissement() { return P_Parametres().ParametresEtablissement; }
// Modes are numbered 1 and 2. Any other number gives a freshly built object and no error.
TFonctionnalitesModeConsultation FonctionnalitesModeConsultation(int mode) {
    TFonctionnalitesModeConsultation f;
    if (mode == 1 || mode == 2) f.Octets = P_Parametres().Consultation[size_t(mode - 1)].Acces;
    return f;
}
std::string AnneeScolaire() { return P_Parametres().LibelleAnnee.Texte(); }
std::array<uint8_t, 16> ParamAffichageHistorique() { return P_Parametres().HistoriqueResultats; }
// Three integers at offsets 0, 4 and 8, then one flag per byte from 12 to 15.
// ModifierParametresAffichageHistorique writes the same layout, and the two must change together.
ParametresHistorique ParametresAffichageHistorique() {
    const std::array<uint8_t, 16>& o = P_Parametres().HistoriqueResultats;
    ParametresHistorique p;
    p.AnneesEleves = int32_t(LireU32(o.data()));
    p.AnneesClasses = int32_t(LireU32(o.data() + 4));
    p.AnneesProfesseurs = int32_t(LireU32(o.data() + 8));
    p.DerniereAnneeSeule = o[12] != 0;
    p.SansGraphes = o[13] != 0;
    p.NomsProfesseurs = o[14] != 0;
    p.NombreClasses = o[15] != 0;
    return p;
}
// The first 8 bytes of the block; the slots follow them.
double DateFinSuspensionImport() { return LireDouble(P_Parametres().ParametresDivers.data()); }
TCreneauSuspensionImport CreneauSuspensionImport(int n) {
    TCreneauSuspensionImport c;
    // An unknown number gives a freshly built slot, not an error.
    if (n != 1 && n != 2) return c;
    const uint8_t* o = P_Parametres().ParametresDivers.data() + kCreneaux + 24 * size_t(n - 1);
    c.Actif = o[0] != 0;
    // Times are fractions of a day: 0.5 is noon, and 8 o'clock is 8 / 24.
    c.Debut = LireDouble(o + 8);
    c.Fin = LireDouble(o + 16);
    return c;
}
double DateMiseAJourSMS() { return P_Parametres().DateCommunication; }
double DateGeneration() { return P_Parametres().DateEcritureEntete; }
double DateDernierEnregistrement() { return P_Parametres().DateEcritureFichier; }
uint32_t LettreTypeAbsenceDeMotifInconnu() { return uint32_t(P_Parametres().ReglagesGrille[kLettreAbsence]); }
uint32_t LettreTypeRetardDeMotifInconnu() { return uint32_t(P_Parametres().ReglagesGrille[kLettreRetard]); }
uint32_t SMSTypeAbsenceDeMotifInconnu() { return uint32_t(P_Parametres().ReglagesGrille[kSMSAbsence]); }
uint32_t SMSTypeRetardDeMotifInconnu() { return uint32_t(P_Parametres().ReglagesGrille[kSMSRetard]); }
// The last number given out, not the next one. To get a new number, use TirerNumeroCourrier:
// adding 1 to this value could repeat a number taken by another workstation.
int32_t NumeroCourrier() { return Entete.Supplementaires[kSuppNumeroCourrier]; }
bool UtilisationNomenclatureNotanet() { return Supplements[NumeroBaseCourante].Notanet != 0; }

// A word outside 1 to 7, such as 0, reads as 2. The check sits here because
// FixerPremierJourSemaine stores its value as it comes.
int32_t PremierJourSemaine() {
    const uint16_t j = Entete.Reglages[kMotPremierJourSemaine];
    return j >= 1 && j <= 7 ? j : 2;
}
int32_t DureeHeure() { return Entete.Supplementaires[kSuppDureeHeure]; }
bool GeleParametreGrille() { return Entete.Reglages[kMotGeleGrille] != 0; }
uint8_t GenreZentilParDefaut() { return uint8_t(Entete.Reglages[kMotGenreZentil]); }
// The word is unsigned in the header; the conversion gives it its sign back, so 65535 reads as -1.
int32_t EcartZentilHaut() { return int16_t(Entete.Reglages[kMotEcartZentilHaut]); }
int32_t EcartZentilBas() { return int16_t(Entete.Reglages[kMotEcartZentilBas]); }
bool ReglementAbsenceAuto() { return Entete.Reglages[kMotReglementAbsenceAuto] != 0; }
int32_t DureeRetardDefaut() { return Entete.ParametreAbsences; }
bool AfficherMoyenneGenerale() { return Entete.Reglages[kMotAfficherMoyenne] != 0; }
bool ImpMoyenneGenerale() { return Entete.Reglages[kMotImpMoyenne] != 0; }
bool DJBruteBulletin() { return Entete.Reglages[kMotDJBrute] != 0; }
bool ActiviteFiliere() { return Entete.Reglages[kMotActiviteFiliere] != 0; }
// The word holds a kind of rounding, and kinds 1 and 2 both read as true here.
// GenreArrondiPointsExamen, set up further down, gives the kind itself.
bool ArrondiGeneralBrevet() { return Entete.Reglages[kMotArrondiBrevet] != 0; }
bool NomFichierDos() { return Entete.Reglages[kMotNomFichierDos] != 0; }
bool OptionCompressionFichierDeNotes() { return Entete.Reglages[kMotCompression] != 0; }
uint8_t NotationParDefaut() { return Options.NotationParDefaut; }
uint8_t TypeNotationParDefaut() { return uint8_t(Entete.Reglages[kMotTypeNotation]); }
bool ActiviteEntreprise() { return Entete.Supplementaires[kSuppActiviteEntreprise] != 0; }
bool ActiviteSMS() { return P_Parametres().ServiceSMS != 0; }
bool ActiviteEnt() { return Options.ActiviteEnt != 0; }
bool AfficherResultatRegroupement() { return Entete.Reglages[kMotResultatRegroupement] != 0; }
bool VisibiliteAppelsNonFaits() { return Options.VisibiliteAppelsNonFaits != 0; }
bool AutorisationSuppAbsenceProf() { return Options.AutorisationSuppAbsenceProf != 0; }
int32_t ModeServices() { return Options.ModeServices; }
BlocImpressionBulletin ParametreImpBulletin() { return Entete.ImpressionBulletins; }
BlocImportAuto ParamImportAutoVyx() { return Entete.Parametres344; }
// The same two bytes that the alert row of the table exposes, inside the import block.
uint16_t AlerteImportAutoVyx() { return LireU16(Entete.Parametres344.data() + kImportAutoAlerte); }
std::array<uint8_t, 12> RubriquesAutorisationsProfDepliees() { return Options.Rubriques; }

// The setters of this group write the header at once, with no comparison, hook or command; they
// only ask whether the change is refused. True means "written", even if the value was already
// there.
bool FixerPremierJourSemaine(int32_t jour) {
    if (ReseauRefuserChangement()) return false;
    Entete.Reglages[kMotPremierJourSemaine] = uint16_t(jour);
    return true;
}
// InitialiserParametresGrille takes half of this as the minutes per place, 60 giving 30, so the
// length must be set before the grid is.
bool FixerDureeHeure(int32_t minutes) {
    if (ReseauRefuserChangement()) return false;
    Entete.Supplementaires[kSuppDureeHeure] = uint16_t(minutes);
    return true;
}
// This flag decides whether closing a half-day also deletes lessons. Callers who need the hook
// wrap the call in it, as FixerGrilleHoraireFigee does.
bool FixerGeleParametreGrille(bool gele) {
    if (ReseauRefuserChangement()) return false;
    Entete.Reglages[kMotGeleGrille] = gele ? 1 : 0;
    return true;
}
bool FixerTypeNotationParDefaut(uint8_t genre) {
    if (ReseauRefuserChangement()) return false;
    Entete.Reglages[kMotTypeNotation] = genre;
    return true;
}
// Goes straight to the memory of the programme, without asking whether a change is refused: the
// header does not carry these flags.
void FixerRubriquesAutorisationsProfDepliees(const std::array<uint8_t, 12>& rubriques) { Options.Rubriques = rubriques; }

// Called by InitialiserDefautsParametres before InitialiserParametresBase. OptionsParDefaut sets
// other header words, so it leaves those below as they are.
void OptionsDemarrage() {
    Entete.Reglages[kMotGenreZentil] = 2;
    Entete.Reglages[kMotEcartZentilHaut] = 2;
    Entete.Reglages[kMotEcartZentilBas] = 2;
    Entete.Reglages[kMotReglementAbsenceAuto] = 0;
    // In minutes, like the value ModifierDureeRetardDefaut takes.
    Entete.ParametreAbsences = 5;
    // A kind of rounding, 1 or 2, and not a yes or no.
    Entete.Reglages[kMotArrondiBrevet] = 1;
    Entete.Reglages[kMotTypeNotation] = 1;
    Entete.Reglages[kMotResultatRegroupement] = 0;
    // Brings back the initialisers of the structure, the twelve section flags included.
    Options = {};
}

// Step 10 of InitialiserParametresBase. It writes directly, with neither the hook nor the test for
// a refused change.
void OptionsParDefaut() {
    Entete.Reglages[kMotNomFichierDos] = 0;
    Entete.Reglages[kMotCompression] = 1;
    Options.NotationParDefaut = 1;
    Entete.Reglages[kMotAfficherMoyenne] = 1;
    Entete.Reglages[kMotImpMoyenne] = 1;
    Entete.Reglages[kMotDJBrute] = 1;
    Entete.Reglages[kMotActiviteFiliere] = 1;
    Options.AutorisationSuppAbsenceProf = 0;
    Entete.Supplementaires[kSuppActiviteEntreprise] = 1;
    Options.ActiviteEnt = 0;
    Options.ModeServices = 2;
    // Only the current database is reset; the other open ones keep their value.
    Supplements[NumeroBaseCourante] = {};
    Options.Rubriques.fill(1);
}

// ---------------------------------------------------------------- modificateurs

namespace parametres {

// The row has no effect of its own: it stores the first date and moves neither the last date nor
// the bounds of the periods.
bool ModifierPremiereDate(double date) { return Modifier(iPremiereDate, Valeur(date)); }
bool ModifierNomEtablissement(const std::string& nom) { return ModifierTexte(iNomEtablissement, nom); }
// The row skips the comparison, so sending the same half-days again still clears the lessons of
// the closed ones when the grid is frozen.
bool ModifierDemiJourneesEtablissement(const std::array<uint8_t, 14>& d) { return Modifier(iDemiJournees, Valeur(d)); }
// Cut at 12 bytes.
bool ModifierAnneeScolaire(const std::string& libelle) { return ModifierTexte(iAnneeScolaire, libelle); }
// Sending the same days again still recalculates the week of the absence grid.
bool ModifierJoursOuvres(const std::array<uint8_t, 7>& jours) { return Modifier(iJoursOuvres, Valeur(jours)); }
// Does not use the table: the index, the checks and the result are those of
// ModifierDateTableauPeriodes.
bool ModifierTableauDate(int indice, double date) { return ModifierDateTableauPeriodes(indice, date); }
bool ModifierDateFinSuspensionImport(double date) { return Modifier(iDateFinSuspension, Valeur(date)); }
// Builds the 24 bytes that CreneauSuspensionImport reads: flag at 0, start at 8, end at 16, zeros
// between. A number other than 1 or 2 returns false, and the order of start and end is not checked
// here.
bool ModifierCreneauSuspensionImport(const TCreneauSuspensionImport& creneau, int n) {
    std::vector<uint8_t> v(24, 0);
    v[0] = creneau.Actif ? 1 : 0;
    EcrireDouble(creneau.Debut, v.data() + 8);
    EcrireDouble(creneau.Fin, v.data() + 16);
    return Modifier(iCreneau, v, n);
}
bool ModifierLettreTypeAbsenceDeMotifInconnu(uint32_t ident) { return Modifier(iLettreAbsence, Valeur(int32_t(ident))); }
bool ModifierLettreTypeRetardDeMotifInconnu(uint32_t ident) { return Modifier(iLettreRetard, Valeur(int32_t(ident))); }
bool ModifierSMSTypeAbsenceDeMotifInconnu(uint32_t ident) { return Modifier(iSMSAbsence, Valeur(int32_t(ident))); }
bool ModifierSMSTypeRetardDeMotifInconnu(uint32_t ident) { return Modifier(iSMSRetard, Valeur(int32_t(ident))); }
// If the block comes with an empty source name, what is stored differs from what was passed:
// CompleterNomSource fills the name in.
bool ModifierParamImportAutoVyx(const BlocImportAuto& bloc) { return Modifier(iImportAuto, Valeur(bloc)); }
// Replaces two bytes of the import block and leaves the rest of it untouched.
bool ModifierAlerteImportAutoVyx(uint16_t alerte) { return Modifier(iAlerteImport, Valeur(alerte)); }
bool ModifierNomInfosEtablissement(const std::string& t) { return ModifierTexte(iNomInfos, t); }
bool ModifierAdresseEtablissement(const std::string& t) { return ModifierTexte(iAdresse, t); }
bool ModifierCPEtablissement(const std::string& t) { return ModifierTexte(iCP, t); }
bool ModifierVilleEtablissement(const std::string& t) { return ModifierTexte(iVille, t); }
bool ModifierAcademieEtablissement(const std::string& t) { return ModifierTexte(iAcademie, t); }
bool ModifierDepartementEtablissement(const std::string& t) { return ModifierTexte(iDepartement, t); }
bool ModifierTelSecretariat(const std::string& t) { return ModifierTexte(iTelSecretariat, t); }
bool ModifierTelScolarite(const std::string& t) { return ModifierTexte(iTelScolarite, t); }
bool ModifierFaxEtablissement(const std::string& t) { return ModifierTexte(iFax, t); }
bool ModifierNumeroEtablissement(const std::string& t) { return ModifierTexte(iNumero, t); }
bool ModifierEmailEtablissement(const std::string& t) { return ModifierTexte(iEmail, t); }
bool ModifierAdresseHttpEtablissement(const std::string& t) { return ModifierTexte(iHttp, t); }
// Each grid setter writes its own value and derives nothing from it. The caller keeps the eight
// values consistent.
bool ModifierMinutesParPlace(int32_t v) { return Modifier(iMinutesParPlace, Valeur(v)); }
bool ModifierPlacesParHeure(int32_t v) { return Modifier(iPlacesParHeure, Valeur(v)); }
bool ModifierHeuresParJour(int32_t v) { return Modifier(iHeuresParJour, Valeur(v)); }
bool ModifierPlacesParJour(int32_t v) { return Modifier(iPlacesParJour, Valeur(v)); }
bool ModifierJoursParSemaine(int32_t v) { return Modifier(iJoursParSemaine, Valeur(v)); }
bool ModifierPlacesParSemaine(int32_t v) { return Modifier(iPlacesParSemaine, Valeur(v)); }
bool ModifierPlacesParSemaineComplete(int32_t v) { return Modifier(iPlacesParSemaineComplete, Valeur(v)); }
bool ModifierPlaceDemiJournee(int32_t v) { return Modifier(iPlaceDemiJournee, Valeur(v)); }
// hors de leurs bornes, un mode ou un écart ne serait lu par personne comme il a été écrit
bool ModifierGenreZentilParDefaut(uint8_t genre) { return (genre == 1 || genre == 2) && Modifier(iGenreZentil, Mot(genre)); }
// Both ends are allowed; 0 and 41 return false before the table is reached.
bool ModifierEcartZentilHaut(int32_t ecart) { return ecart >= 1 && ecart <= 40 && Modifier(iEcartHaut, Mot(ecart)); }
bool ModifierEcartZentilBas(int32_t ecart) { return ecart >= 1 && ecart <= 40 && Modifier(iEcartBas, Mot(ecart)); }
bool ModifierAfficherMoyenneGenerale(bool v) { return Modifier(iAfficherMoyenne, Mot(v)); }
bool ModifierImpMoyenneGenerale(bool v) { return Modifier(iImpMoyenne, Mot(v)); }
bool ModifierDJBruteBulletin(bool v) { return Modifier(iDJBrute, Mot(v)); }
// Shares its word with ModifierArrondiBrevet, so the last call wins; true writes the same value as
// kind 1.
bool ModifierArrondiGeneralBrevet(bool v) { return Modifier(iArrondiBrevet, Mot(v)); }
// le mot est lu comme un genre d'arrondi : un booléen n'y écrirait jamais « au point » (2)
bool ModifierArrondiBrevet(uint8_t genre) { return (genre == 1 || genre == 2) && Modifier(iArrondiBrevet, Mot(genre)); }
bool ModifierNomFichierDos(bool v) { return Modifier(iNomFichierDos, Mot(v)); }
// Sent even when the block is identical, since its row skips the comparison.
bool ModifierParamImpBulletin(const BlocImpressionBulletin& bloc) { return Modifier(iImpBulletin, Valeur(bloc)); }
bool ModifierActiviteFiliere(bool v) { return Modifier(iActiviteFiliere, Mot(v)); }
bool ModifierActiviteEntreprise(bool v) { return Modifier(iActiviteEntreprise, Mot(v)); }
// Stored in one byte, hence Drapeau, where the neighbouring switches use a header word and Mot.
bool ModifierActiviteSMS(bool v) { return Modifier(iActiviteSMS, Drapeau(v)); }
bool ModifierDateMiseAJourSMS(double date) { return Modifier(iDateMiseAJourSMS, Valeur(date)); }
bool ModifierOptionCompressionFichierDeNotes(bool v) { return Modifier(iCompression, Mot(v)); }
bool ModifierReglementAbsenceAuto(bool v) { return Modifier(iReglementAbsence, Mot(v)); }
// Passed as four bytes and not through Mot: this setting is not one of the header words.
bool ModifierDureeRetardDefaut(int32_t minutes) { return Modifier(iDureeRetard, Valeur(minutes)); }
bool ModifierAfficherResultatRegroupement(bool v) { return Modifier(iResultatRegroupement, Mot(v)); }
bool ModifierActiviteEnt(bool v) { return Modifier(iActiviteEnt, Drapeau(v)); }
bool ModifierVisibiliteAppelsNonFaits(bool v) { return Modifier(iVisibiliteAppels, Drapeau(v)); }
bool ModifierNumeroCourrier(int32_t numero) {
    // le mot de l'en-tête ne tient pas davantage
    if (numero < 0 || numero > kDernierNumeroCourrier) return false;
    // Zero is accepted, and the next number drawn is then 1.
    return Modifier(iNumeroCourrier, Mot(numero));
}
// Does not go through Modifier, which needs the new value before entering the hook, whereas this
// one depends on what is read back inside it. If the header comes back with 41, then 42 is stored
// and returned. Zero means no number, either refused or used up; a drawn number is at least 1.
int32_t TirerNumeroCourrier() {
    int32_t tire = 0;
    // l'en-tête est relu dans le crochet : le dernier numéro d'un autre poste est compté ; au bout
    // du mot, plus aucun numéro plutôt qu'un numéro redonné
    const bool fait = ChangerHorsEnregistrements(CM_MODIFIER_NUMERO_COURRIER, [&] {
        // The reference is taken inside the hook, so it sees the word just read back.
        uint16_t& n = Entete.Supplementaires[kSuppNumeroCourrier];
        if (n < kDernierNumeroCourrier) tire = ++n;
    });
    // A number counts only if the hook accepted the change; otherwise the caller gets 0.
    return fait ? tire : 0;
}
bool ModifierNotationParDefaut(uint8_t notation) { return Modifier(iNotationParDefaut, Valeur(notation)); }
bool ModifierAutorisationSuppAbsenceProf(bool v) { return Modifier(iSuppAbsenceProf, Drapeau(v)); }
bool ModifierUtilisationNomenclatureNotanet(bool v) { return Modifier(iNotanet, Drapeau(v)); }
// All 16 bytes are filled, so the plain byte comparison of the row holds. An unchanged set of
// options returns false.
bool ModifierParametresAffichageHistorique(const ParametresHistorique& p) {
    std::vector<uint8_t> v(16, 0);
    EcrireU32(uint32_t(p.AnneesEleves), v.data());
    EcrireU32(uint32_t(p.AnneesClasses), v.data() + 4);
    EcrireU32(uint32_t(p.AnneesProfesseurs), v.data() + 8);
    v[12] = p.DerniereAnneeSeule ? 1 : 0;
    v[13] = p.SansGraphes ? 1 : 0;
    v[14] = p.NomsProfesseurs ? 1 : 0;
    v[15] = p.NombreClasses ? 1 : 0;
    return Modifier(iAffichageHistorique, v);
}

} // namespace parametres

// The date must come after the first date and no later than the origin of the grid plus 363 days,
// which makes 364 days, or 52 full weeks, with the origin counted.
bool ModifierDerniereDate(double date) {
    // une date non comparable (NaN) est refusée comme une date hors bornes
    if (!(date > PremiereDate() && date <= OrigineGrille() + 363)) return false;
    if (ReseauRefuserChangement()) return false;
    // Must come before the call below, so that the bounds are adjusted to the new date.
    P_Parametres().DernierJour = date;
    AjusterBornesPeriodes(false);
    return true;
}

// ---------------------------------------------------------------- l'ordre

TOrdreModifierDerniereDateAnneeScolaire::TOrdreModifierDerniereDateAnneeScolaire(double derniereDate) {
    // Position 0 is the one declared in kParametresOrdre; Executer reads the same position.
    SetTDateTime(0, derniereDate);
}

TErreur* TOrdreModifierDerniereDateAnneeScolaire::Executer() {
    // Held until the end of the method, so both the new date and the modified mark are made under
    // it.
    TCrochetTable crochet;
    // Taken as it comes: the bounds tested by ModifierDerniereDate are not tested again here.
    P_Parametres().DernierJour = GetTDateTime(0);
    FichierBaseDonnees.MarquerBaseModifiee();
    // Null stands for "no error".
    return nullptr;
}

// ---------------------------------------------------------------- module

void InitialiserBlocsParametres() {
    // Ties the parameter description to the class of the order, so that position 0 has a name and
    // a type.
    DeclarerParametresOrdre(TOrdreModifierDerniereDateAnneeScolaire::Classe(), kParametresOrdre);
    AdministrationEcrans.ActiviteEntreprises = ActiviteEntreprise;
    AdministrationEcrans.ActiviteENT = ActiviteEnt;
    AdministrationEcrans.ActiviteSMS = ActiviteSMS;
    AdministrationEcrans.DateDerniereMAJSMS = DateMiseAJourSMS;
    // The wrapper drops the result, so a caller on this side does not learn that the change was
    // refused.
    AdministrationEcrans.ModifierDateDerniereMAJSMS = [](double date) { parametres::ModifierDateMiseAJourSMS(date); };
    AdministrationEcrans.NomFichierDos = NomFichierDos;
    AdministrationEcrans.CompressionFichiersNotes = OptionCompressionFichierDeNotes;
    AdministrationEcrans.ImpressionMoyenneGeneraleAutorisee = ImpMoyenneGenerale;
    AdministrationEcrans.ParametreServices = ModeServices;
    AdministrationEcrans.NumeroCourrier = NumeroCourrier;
    // Published next to NumeroCourrier, which only reads: a screen that needs a fresh number must
    // call this one.
    AdministrationEcrans.TirerNumeroCourrier = parametres::TirerNumeroCourrier;
    AdministrationEcrans.VilleEtablissement = VilleEtablissement;
    AdministrationEcrans.NomEtablissement = NomEtablissement;
    AdministrationEcrans.CodePostalEtablissement = CPEtablissement;
    AdministrationEcrans.AcademieEtablissement = AcademieEtablissement;
    AdministrationEcrans.DepartementEtablissement = DepartementEtablissement;
    AdministrationEcrans.AdresseHttpEtablissement = AdresseHttpEtablissement;
    AdministrationEcrans.NumeroEtablissement = NumeroEtablissement;
    AdministrationEcrans.ModifierOptionsImpressionBulletins = parametres::ModifierParamImpBulletin;
    AdministrationEcrans.ModifierParametresImportAuto = parametres::ModifierParamImportAutoVyx;
    AdministrationEcrans.ParametresAffichageHistorique = ParametresAffichageHistorique;
    AdministrationEcrans.ModifierParametresAffichageHistorique = parametres::ModifierParametresAffichageHistorique;
    AdministrationDonnees.GenreNotationParDefaut = TypeNotationParDefaut;
    AdministrationDonnees.LettreTypeAbsenceDeMotifInconnu = LettreTypeAbsenceDeMotifInconnu;
    AdministrationDonnees.SMSTypeAbsenceDeMotifInconnu = SMSTypeAbsenceDeMotifInconnu;
    AdministrationDonnees.LettreTypeRetardDeMotifInconnu = LettreTypeRetardDeMotifInconnu;
    AdministrationDonnees.SMSTypeRetardDeMotifInconnu = SMSTypeRetardDeMotifInconnu;
    AdministrationDonnees.ModifierLettreTypeAbsenceDeMotifInconnu = parametres::ModifierLettreTypeAbsenceDeMotifInconnu;
    AdministrationDonnees.ModifierLettreTypeRetardDeMotifInconnu = parametres::ModifierLettreTypeRetardDeMotifInconnu;
    AdministrationDonnees.ReglementAbsenceAuto = [] { return ReglementAbsenceAuto(); };
    AdministrationDonnees.DJBruteBulletin = [] { return DJBruteBulletin(); };
    AdministrationDonnees.ResultatsSelonBulletin = [] { return AfficherResultatRegroupement(); };
    AdministrationDonnees.AutorisationSuppAbsenceProf = [] { return AutorisationSuppAbsenceProf(); };
    // Gives the raw word, because ArrondiGeneralBrevet would turn kinds 1 and 2 into the same
    // true.
    AdministrationDonnees.GenreArrondiPointsExamen = [] { return uint8_t(Entete.Reglages[kMotArrondiBrevet]); };
    // Seven separate changes, each with its own comparison and hook. Values already equal are
    // skipped, and the results are not looked at.
    AdministrationDonnees.AjusterGrilleHoraire = [](const AjustementGrilleHoraire& g) {
        parametres::ModifierPlacesParHeure(g.PlacesParHeure);
        parametres::ModifierHeuresParJour(g.HeuresParJour);
        parametres::ModifierPlacesParJour(g.PlacesParJour);
        // The number of open days is not part of the adjustment and is read from the database.
        // With 20 places a day and 5 days, this stores 100, and the full week below 20 * 7 = 140.
        parametres::ModifierPlacesParSemaine(g.PlacesParJour * JoursParSemaine());
        parametres::ModifierPlacesParSemaineComplete(g.PlacesParJour * 7);
        parametres::ModifierMinutesParPlace(g.MinutesParPlace);
        parametres::ModifierPlaceDemiJournee(g.PremierePlaceApresMidi);
    };
    AdministrationDonnees.GrilleHoraireFigee = [] { return GeleParametreGrille(); };
    AdministrationDonnees.FixerGrilleHoraireFigee = [](bool figee) {
        // FixerGeleParametreGrille writes the header without the hook, so it is wrapped here. The
        // test keeps an unchanged flag from starting a change.
        if (figee != GeleParametreGrille()) ChangerHorsEnregistrements(0, [figee] { FixerGeleParametreGrille(figee); });
    };
    AdministrationDonnees.NomenclatureNotanet = [] { return UtilisationNomenclatureNotanet(); };
    AdministrationDonnees.MotProblemesImport = AlerteImportAutoVyx;
    AdministrationDonnees.ModifierMotProblemesImport = parametres::ModifierAlerteImportAutoVyx;
    // Each field is written as it comes, so an empty text in the import erases the stored one. The
    // name goes to NomEtablissement, not to NomInfosEtablissement.
    AdministrationDonnees.EcrireIdentiteEtablissement = [](const IdentiteEtablissementImport& e) {
        parametres::ModifierNomEtablissement(e.Nom);
        parametres::ModifierAdresseEtablissement(e.Adresse);
        parametres::ModifierNumeroEtablissement(e.Numero);
        parametres::ModifierCPEtablissement(e.CodePostal);
        parametres::ModifierVilleEtablissement(e.Ville);
        parametres::ModifierAcademieEtablissement(e.Academie);
        parametres::ModifierDepartementEtablissement(e.Departement);
        parametres::ModifierTelSecretariat(e.TelSecretariat);
        parametres::ModifierTelScolarite(e.TelScolarite);
        parametres::ModifierFaxEtablissement(e.Fax);
    };
    // chaque modificateur laisse une valeur égale à celle de la base
    AdministrationDonnees.EcrireEtablissementExtraitPersonnel = [](const EtablissementExtraitPersonnel& e) {
        // An absent value leaves the setting alone, while a value that is present but empty erases
        // it.
        const auto ecrire = [](const std::optional<std::string>& v, bool (*modifier)(const std::string&)) {
            if (v) modifier(*v);
        };
        ecrire(e.NomInfos, parametres::ModifierNomInfosEtablissement);
        ecrire(e.Nom, parametres::ModifierNomEtablissement);
        ecrire(e.Adresse, parametres::ModifierAdresseEtablissement);
        ecrire(e.CodePostal, parametres::ModifierCPEtablissement);
        ecrire(e.Ville, parametres::ModifierVilleEtablissement);
        ecrire(e.TelSecretariat, parametres::ModifierTelSecretariat);
        ecrire(e.Numero, parametres::ModifierNumeroEtablissement);
        ecrire(e.Academie, parametres::ModifierAcademieEtablissement);
        ecrire(e.AnneeScolaire, parametres::ModifierAnneeScolaire);
    };
    // Covers all the places for open databases, not just the current one. These values have no
    // copy in the header, so what was set before is lost.
    for (SupplementBase& s : Supplements) s = {};
    Options = {};
}

void FinaliserBlocsParametres() {}

} // namespace tvl
