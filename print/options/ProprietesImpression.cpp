// Le registre des impressions : clés, arbres, bloc "TLVtlv" et conversion des anciens
// enregistrements numérotés.
#include "print/options/ProprietesImpression.h"

#include <cstring>

#include "controls/VclDialogue.h"
#include "controls/RegistreCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/windows/Collation.h"
#include "print/options/SauvegardeurTLV.h"

namespace tvl {

namespace {

// The two numbers identify the printing in older records; 0 means none, because AjouterImpression
// skips it. A row with two numbers needs a row with the same key in kModes, otherwise ConvertirUn
// refuses its records.
struct Impression {
    const char* cle;
    uint32_t numero1;
    uint32_t numero2;
};

// Rows are registered in this order, and ConvertirUn stops at the first entry holding a record's
// number, so a number listed twice would serve only its first key. Keys must differ by more than
// case, since AjouterImpression rejects the second of two equal ones. They must not contain a dot
// either, because Sauver hands them to Ajouter as paths.
constexpr Impression kImpressions[] = {
    {"impListeMatiere", 1010100, 0},
    {"impListeProfesseur", 1020100, 0},
    {"impFicheProfesseur", 122, 0},
    {"impListeBasesProf", 123, 0},
    {"impListeAbsenceProf", 1020500, 0},
    {"impStatAbsenceProf", 1020600, 0},
    {"impCahierTexteProfesseur", 0, 0},
    {"impListeClasse", 1030101, 1030102},
    {"impCahierTexteClasse", 0, 0},
    {"impListeGroupe", 1040101, 1040102},
    {"impCahierTexteGroupe", 0, 0},
    {"impTrombinoscopeEleve", 133, 0},
    {"impTrombinoscopeProf", 0, 0},
    {"impDocumentsEleve", 0, 0},
    {"impListeEleve", 1050100, 0},
    {"impFicheEleve", 1030200, 0},
    {"impRessourceEleveIdentVS", 1525, 0},
    {"impEleveAbsenceRetardCumul", 0, 0},
    {"impListeResponsable", 1060100, 0},
    {"impDonneeMaitreDeStage", 1070000, 0},
    {"impListePersonnel", 0, 0},
    {"impFichePersonnel", 0, 0},
    {"impListeInspecteur", 0, 0},
    {"impFicheInspecteur", 0, 0},
    {"impNotesSaisieParMatiere", 3010000, 0},
    {"impNotesSaisieParProfesseur", 3020000, 0},
    {"impNotesSaisieParClasse", 3030000, 0},
    {"impNotesSaisieParGroupe", 3040000, 0},
    {"impNotesSaisieParClasseEtGroupe", 0, 0},
    {"impAppreciationReleve", 0, 0},
    {"impReleveNote", 3050100, 0},
    {"impNotesListeDesDevoirs", 361, 0},
    {"impBulletinsVerification", 4040000, 0},
    {"impAppreciationBulletins", 432, 0},
    {"impAppPiedBulletin", 434, 0},
    {"impResultatProfesseurMoyenne", 5010101, 5010102},
    {"impResultatClasseMoyenne", 5020101, 5020102},
    {"impBilanAnnuel", 5060100, 0},
    {"impAppreciationBulletin", 433, 0},
    {"impResultatSuiviAnHistorique", 573, 0},
    {"impResultatSuiviAnTableau", 5070101, 0},
    {"impResultatSuiviAnTableauAncienEleve", 5070105, 0},
    {"impResultatSuiviAnTableauClasse", 5070102, 0},
    {"impResultatSuiviAnTableauMatiere", 5070104, 0},
    {"impResultatSuiviAnTableauProf", 5070103, 0},
    {"impProfilClasse", 5020300, 0},
    {"impResultatGroupeMoyenne", 5030001, 5030002},
    {"impResultatSimulations", 541, 0},
    {"impResultatZentil", 5050001, 5050002},
    {"impResultatBrevetProf", 582, 0},
    {"impResultatBrevet", 581, 0},
    {"impResultatBrevetRecap", 0, 0},
    {"impOrientationSaisieOrientation", 811, 0},
    {"impOrientationSaisieRecap", 8010200, 0},
    {"impMoyenneOrientation", 0, 0},
    {"impAbsencesFeuilleAppel", 6010100, 0},
    {"impAbsenceSaisieListe", 0, 0},
    {"impAbsenceSaisieCoursSansAppel", 614, 0},
    {"impRecapRepasAbsRet", 6040400, 0},
    {"impRecapListeAbsRet", 6040200, 0},
    {"impRecapTableauAbsRet", 623, 0},
    {"impListeSuivisParEleve", 631, 0},
    {"impRecapAbsRetListe", 621, 0},
    {"impListeSuivisNonRegles", 632, 0},
    {"impStatFiliereAbs", 644, 0},
    {"impStatAbsenceMotif", 652, 0},
    {"impStatAbsenceClasse", 651, 0},
    {"impStatAbsenceEtablissement", 6050300, 0},
    {"impStatRetardMotif", 0, 0},
    {"impStatRetardClasse", 661, 0},
    {"impListeDispence", 662, 0},
    {"impServiceMatiere", 0, 0},
    {"impServiceProfesseur", 2020100, 0},
    {"impServiceClasse", 2030100, 0},
    {"impServiceGroupe", 2040100, 0},
    {"impServiceEleve", 2050100, 0},
    {"impSaisiePunitionPunition", 0, 0},
    {"impSaisiePunitionSanction", 0, 0},
    {"impRecapPunitionSanction", 0, 0},
    {"impSanctionsPunitionsListe", 712, 0},
    {"impSanctionsPunitionsListeProgramme", 0, 0},
    {"impSanctionsSanctionsListe", 722, 0},
    {"impStatPunition", 7030101, 0},
    {"impStatSanction", 7030102, 0},
    {"impCourriersEnvoyes", 8020000, 0},
    {"impSMSEnvoyes", 751, 0},
    {"impStatEtablissement", 0, 0},
    {"impOrientationStatistique", 821, 0},
    {"impStatMoyenneOrientation", 822, 0},
    {"impListeInformationsDiverses", 912, 0},
    {"impInternetMenus", 1041, 0},
    {"impCahierDeTexteRecapitulatif", 0, 0},
    {"impCahierDeTexteRecapitulatifChargeTravail", 0, 0},
    {"impCahierDeTexteRecapitulatifTravailParProf", 11020000, 0},
    {"impCahierDeTexteSaisieParClasse", 0, 0},
    {"impCahierDeTexteSaisieParProf", 11010000, 0},
    {"impEditionDesAppreciations", 527, 0},
    {"impImportNouveauxElevesGEP", 1102, 0},
    {"impMotDePasseProfKorvi", 120, 0},
};

// Les deux modes des impressions qui avaient deux anciens numéros, un sous-arbre chacun.
struct Modes {
    // noeud1 receives the records carrying the first number of the printing and noeud2 those
    // carrying the second. For impListeClasse, 1030101 fills "ListeDesClasses" and 1030102 fills
    // "ListeDesElevesParClasse".
    const char* cle;
    const char* noeud1;
    const char* noeud2;
};
constexpr Modes kModes[] = {
    {"impListeClasse", "ListeDesClasses", "ListeDesElevesParClasse"},
    {"impListeGroupe", "ListeDesGroupes", "ListeDesElevesParGroupe"},
    {"impResultatProfesseurMoyenne", "TableauParProfesseur", "ComparatifDesProfesseurs"},
    {"impResultatClasseMoyenne", "TableauParClasse", "ComparatifDesClasses"},
    {"impResultatZentil", "TableauParClasse", "ComparatifDesClasses"},
    {"impResultatGroupeMoyenne", "TableauParGroupe", "ComparatifDesGroupes"},
};

// Une option propre d'un ancien enregistrement long : b booléen d'un octet, i entier signé de 32
// bits, c cardinal de 32 bits, t texte de 200 caractères précédé de sa longueur.
struct Champ {
    // Counted from the start of the long record, whose first four bytes are its number, not from
    // the specific part at 1004. No alignment is implied: impTrombinoscopeEleve has one 32-bit
    // value at 1005 and the next at 1009.
    uint16_t position;
    const char* nom;
    char genre;
};
struct OptionsPropres {
    const char* cle;
    std::vector<Champ> champs;
};

// Built on the first call and kept afterwards; the lists shared by several printings are copied
// into the table. A key with no row here gets no options of its own from this table, only the
// common part.
const std::vector<OptionsPropres>& TableOptionsPropres() {
    static const std::vector<Champ> notesSaisie = {
        {1004, "BAlternerCouleurFond", 'b'}, {1005, "BSousMatiereDevoir", 'b'}, {1006, "BMatiereDevoir", 'b'},
        {1007, "BCoeffDevoir", 'b'},         {1008, "BDevoirFacultatif", 'b'},  {1009, "BCommentaireDevoir", 'b'},
        {1010, "BTableauVierge", 'b'},       {1011, "BMoyennesEleves", 'b'},    {1012, "BServicesSansDevoir", 'b'},
        {1013, "BTableauAvecDonnees", 'b'},  {1014, "BCompleterColVides", 'b'}, {1015, "BElargirColonnes", 'b'},
        {1016, "IdxCBoxNbMaxColParPage", 'i'}};
    static const std::vector<Champ> services = {{1004, "EstUnTableauParRessource", 'b'}};
    // Positions cannot be deduced from the order of the fields. Here the last flag is at 1008 and
    // the integer starts at 1013, while impResultatGroupeMoyenne has its integer at 1012.
    static const std::vector<Champ> resultats = {{1005, "BImprimerNomProf", 'b'},
                                                 {1006, "BImprimerMoyGenerale", 'b'},
                                                 {1007, "BAlternerCouleurFond", 'b'},
                                                 {1008, "BElargirColonnes", 'b'},
                                                 {1013, "IdxCBoxNbMaxColParPage", 'i'}};
    static const std::vector<Champ> deploiement = {{1004, "BAvecDeploiement", 'b'}};
    static const std::vector<Champ> cdtClasse = {
        {1004, "EstUneClasseParPage", 'b'}, {1005, "EstAvecPiecesJointes", 'b'}, {1006, "EstAvecSitesInternet", 'b'}};
    static const std::vector<OptionsPropres> table = {
        {"impFicheEleve",
         {{1004, "Opt_PhotoEleve", 'b'}, {1005, "BAvecScolarite", 'b'}, {1006, "BAvecResponsable", 'b'},
          {1007, "BAvecContact", 'b'}, {1008, "BAvecAnneePrec", 'b'}, {1009, "BAvecEntreprise", 'b'}}},
        {"impRessourceEleveIdentVS",
         {{1004, "BUnEleveParPage", 'b'}, {1005, "BAvecEvenements", 'b'}, {1006, "BAvecDossiersDeployes", 'b'},
          {1007, "BUnTabParEleve", 'b'}}},
        {"impTrombinoscopeEleve",
         {{1004, "Opt_DimensionPhotoPersonnalise", 'b'}, {1005, "Opt_LargeurPersonnalise", 'i'},
          {1009, "Opt_HauteurPersonnalise", 'i'}}},
        {"impNotesSaisieParMatiere", notesSaisie},
        {"impNotesSaisieParProfesseur", notesSaisie},
        {"impNotesSaisieParClasse", notesSaisie},
        {"impNotesSaisieParGroupe", notesSaisie},
        {"impNotesSaisieParClasseEtGroupe", notesSaisie},
        {"impServiceProfesseur", services},
        {"impServiceClasse", services},
        {"impServiceGroupe", services},
        {"impServiceEleve", services},
        {"impAppreciationBulletins", {{1004, "ImpAppreciationGenerale", 'b'}}},
        {"impResultatClasseMoyenne", resultats},
        {"impResultatZentil", resultats},
        {"impResultatGroupeMoyenne",
         {{1005, "BImprimerNomProf", 'b'}, {1006, "BAlternerCouleurFond", 'b'}, {1007, "BElargirColonnes", 'b'},
          {1012, "IdxCBoxNbMaxColParPage", 'i'}}},
        {"impResultatProfesseurMoyenne", {{1004, "BAlternerCouleurFond", 'b'}}},
        {"impBilanAnnuel", {{1004, "BAvecAbsences", 'b'}, {1005, "BAvecOrientations", 'b'}}},
        {"impAppreciationBulletin",
         {{1004, "ImprimerLeGrapheLoc", 'b'}, {1005, "Imp1Loc", 'b'}, {1006, "Imp2Loc", 'b'}, {1007, "Imp3Loc", 'b'},
          {1008, "Imp4Loc", 'b'}}},
        {"impResultatBrevet", {{1004, "CheckBoxAppreciation", 'b'}, {1005, "CheckBoxNoteGlobale", 'b'}}},
        {"impOrientationSaisieOrientation",
         {{1004, "FicheComplete", 'b'}, {1005, "DemandeDesFamilles", 'b'}, {1006, "ListeDesOrientations", 'b'},
          {1007, "SelectionElevesLocale", 'b'}, {1008, "SelectionClasseLocale", 'b'},
          {1009, "PremiereDemandeLocale", 'b'}, {1010, "DeuxiemeDemandeLocale", 'b'},
          {1011, "ListeDesOrientationsIntercaleesLocale", 'b'}, {1012, "BSignataire", 'b'},
          {1013, "TextEditSignataire", 't'}}},
        {"impAbsencesFeuilleAppel",
         {{1004, "BMatin", 'b'}, {1005, "BApresMidi", 'b'}, {1006, "BAvecGroupe", 'b'}, {1007, "BTriParClasse", 'b'},
          {1008, "BTriParHeure", 'b'}, {1009, "BTriParSalle", 'b'}}},
        {"impRecapRepasAbsRet", deploiement},
        {"impRecapListeAbsRet", deploiement},
        {"impStatPunition", deploiement},
        {"impStatSanction", deploiement},
        {"impListeSuivisParEleve", {{1004, "ToutDeployerLocale", 'b'}, {1005, "UnTableauparEleveLocale", 'b'}}},
        {"impRecapAbsRetListe",
         {{1004, "BDeuxListeParPage", 'b'}, {1005, "BImprimerStatutsLocale", 'b'}, {1006, "BAvecDetailMatiere", 'b'},
          {1007, "BPageSansAbsSansRet", 'b'}}},
        {"impListeSuivisNonRegles", {{1004, "ToutDeployerLocale", 'b'}}},
        {"impStatFiliereAbs", {{1004, "ImprimeLeQuestionnaire", 'b'}}},
        {"impStatAbsenceMotif", {{1004, "BAvecTauxGlobal", 'b'}, {1005, "BAvecTauxParStatut", 'b'}}},
        {"impInternetMenus",
         {{1004, "BDupliqueSemaine", 'b'}, {1005, "BImpMenusMensuel", 'b'}, {1006, "BQueRepasMidi", 'b'}}},
        {"impCahierDeTexteRecapitulatif",
         {{1004, "EstUneMatiereParPage", 'b'}, {1005, "EstAvecPiecesJointes", 'b'}, {1006, "EstAvecSitesInternet", 'b'}}},
        {"impCahierDeTexteRecapitulatifChargeTravail", cdtClasse},
        {"impCahierDeTexteRecapitulatifTravailParProf", cdtClasse},
        {"impCahierDeTexteSaisieParClasse",
         {{1004, "EstAvecPiecesJointesCdT", 'b'}, {1005, "EstAvecSitesInternetCdT", 'b'},
          {1006, "EstAvecPiecesJointesTaF", 'b'}, {1007, "EstAvecSitesInternetTaF", 'b'}}},
        {"impMotDePasseProfKorvi", {{1004, "NombreMDPParPage", 'c'}, {1008, "TxtAdresseDuSite", 't'}}},
    };
    return table;
}

// Returning the pointer by reference lets ObtenirProprietesImpression fill it and
// LibererProprietesImpression clear it, so the registry can be destroyed and rebuilt several times
// in one run.
TProprietesImpression*& Singleton() {
    static TProprietesImpression* registre = nullptr;
    return registre;
}

// Lengths are compared first, so keys of different sizes are told apart without calling the
// collation.
bool MemeCle(std::string_view a, std::string_view b) {
    return a.size() == b.size() && win::CompareIgnoreCase1252(a, b) == 0;
}

using Enregistrement = std::array<uint8_t, kTailleAncienParametre>;

// Assembles the number byte by byte, lowest first, which works at odd positions such as 61 or
// 1005. Each byte is widened to uint32_t before shifting so that a high byte of 0x80 or more does
// not overflow a signed int; four bytes 0xFF give -1.
int32_t I32(const Enregistrement& e, size_t p) {
    return static_cast<int32_t>(uint32_t(e[p]) | uint32_t(e[p + 1]) << 8 | uint32_t(e[p + 2]) << 16 |
                                uint32_t(e[p + 3]) << 24);
}
// Un texte précédé de sa longueur, jamais lu au-delà de sa capacité.
std::string Texte(const Enregistrement& e, size_t p, size_t capacite) {
    // With p = 5 and a capacity of 50, a length byte of 200 is reduced to 50. The text then ends
    // at byte 55 and does not spill into the integer at 56. The result is cut again at its first
    // NUL.
    const size_t n = std::min<size_t>(e[p], capacite);
    std::string s(reinterpret_cast<const char*>(e.data() + p + 1), n);
    return s.substr(0, s.find('\0'));
}

void AjouterBooleen(TProprietes& t, const char* chemin, bool b) {
    TValeur v;
    ConstruireValeurBooleen(b, v);
    t.Ajouter(chemin, v);
}
void AjouterEntier(TProprietes& t, const char* chemin, int32_t n) {
    TValeur v;
    ConstruireValeurEntier(n, v);
    t.Ajouter(chemin, v);
}
void AjouterChaine(TProprietes& t, const char* chemin, std::string_view s) {
    TValeur v;
    ConstruireValeurChaine(s, v);
    t.Ajouter(chemin, v);
}
// The reference stays valid after later additions to t: the list moves its entries, but the
// subtree itself stays where it was allocated. It dies with its entry. Once released into v, the
// subtree belongs to Ajouter, which also frees it on failure.
TProprietes& AjouterArbre(TProprietes& t, const char* chemin) {
    auto sous = std::make_unique<TProprietes>();
    TProprietes& r = *sous;
    TValeur v;
    ConstruireValeurProprietes(sous.release(), v);
    t.Ajouter(chemin, v);
    return r;
}

// Reads the part of the record that has the same layout for every printing. The fields follow one
// another closely: the font name takes 5 to 55, its size 56 to 59, the orientation 60. cible must
// not already hold "OptionsVclQrImprimante", or the first addition raises a duplicate error.
void ConvertirPartieCommune(const Enregistrement& e, TProprietes& cible) {
    TProprietes& o = AjouterArbre(cible, "OptionsVclQrImprimante");
    // These five nodes must exist before the dotted additions below, because Ajouter does not
    // create intermediate levels: without "Police", adding "Police.Name" would raise an error.
    for (const char* sous : {"Police", "Marge", "EnTete", "Pied", "Ressource"}) AjouterArbre(o, sous);
    AjouterBooleen(o, "NoirEtBlanc", e[4] != 0);
    AjouterChaine(o, "Police.Name", Texte(e, 5, 50));
    AjouterEntier(o, "Police.Taille", I32(e, 56));
    AjouterBooleen(o, "Portrait", e[60] != 0);
    static const char* const marges[] = {"Marge.HautPortrait",   "Marge.HautPaysage",   "Marge.BasPortrait",
                                         "Marge.BasPaysage",     "Marge.GauchePortrait", "Marge.GauchePaysage",
                                         "Marge.DroitePortrait", "Marge.DroitePaysage"};
    // Eight consecutive 32-bit integers, in the order of the names above: i = 0 reads 61 to 64 and
    // i = 7 reads 89 to 92, just before the flag at 93. They are stored as text, so they must be
    // read back with LireChaine; LireEntier would raise a type error.
    for (size_t i = 0; i < 8; ++i) AjouterChaine(o, marges[i], std::to_string(I32(e, 61 + 4 * i)));
    AjouterBooleen(o, "EnTete.AffichageEntete", e[93] != 0);
    // The length byte at 94 and 250 characters fill 94 to 344, which puts the next flag at 345.
    // The footer text follows the same pattern from 346 to 596.
    AjouterChaine(o, "EnTete.Titre", Texte(e, 94, 250));
    AjouterBooleen(o, "Pied.AffichagePied", e[345] != 0);
    AjouterChaine(o, "Pied.Pied", Texte(e, 346, 250));
    AjouterBooleen(o, "Ressource.Selection", e[598] != 0);
    AjouterBooleen(o, "Ressource.Extraction", e[599] != 0);
    AjouterBooleen(o, "Ressource.Tout", e[600] != 0);
    AjouterBooleen(o, "AffichageDate", e[601] != 0);
    AjouterBooleen(o, "AffichageNumeroPage", e[604] != 0);
    AjouterBooleen(o, "AffichageEtablissement", e[605] != 0);
}

// Two printings have a conversion of their own; the others go through TableOptionsPropres. The
// additions go to the same node as the common part, so an option name must not repeat one already
// placed there.
void ConvertirPartiePropre(const Enregistrement& e, std::string_view cle, TProprietes& cible,
                           const std::string& enTeteEMail) {
    if (MemeCle(cle, "impReleveNote")) {
        // Le texte gardé hors du registre par les anciens paramètres, pas l'enregistrement.
        const std::string texte = enTeteEMail.substr(0, std::min<size_t>(enTeteEMail.find('\0'), 1025));
        // An empty text adds no entry, so a reader of this option gets its own default instead of
        // an empty string.
        if (!texte.empty()) AjouterChaine(cible, "EnTeteEMailResponsables", texte);
        return;
    }
    if (MemeCle(cle, "impListeInformationsDiverses")) {
        // Five blocks of 48 bytes, the first at 1004 and the last at 1196, each becoming a subtree
        // named "0" to "4". Within a block, the name starts at 0, the size is at 36, the colour at
        // 40, the style byte at 44 and the alignment byte at 45.
        for (int i = 0; i < 5; ++i) {
            const size_t p = 1004 + 48 * static_cast<size_t>(i);
            const std::string nom(1, static_cast<char>('0' + i));
            TProprietes& police = AjouterArbre(cible, nom.c_str());
            AjouterChaine(police, "Police", Texte(e, p, 32));
            AjouterEntier(police, "Taille", I32(e, p + 36));
            TValeur v;
            // The 32-bit value is widened with its sign, so a negative colour stays negative. It
            // is stored as tvInt64 and has to be read back as that kind.
            ConstruireValeurInt64(static_cast<int64_t>(I32(e, p + 40)), v);
            police.Ajouter("Couleur", v);
            // One byte is copied into the 32-byte record slot; the 31 others stay zero.
            police.AjouterEnregistrement("Style", e.data() + p + 44, 1);
            AjouterEntier(police, "Alignement", e[p + 45]);
        }
        return;
    }
    for (const OptionsPropres& o : TableOptionsPropres()) {
        if (!MemeCle(cle, o.cle)) continue;
        for (const Champ& c : o.champs) {
            switch (c.genre) {
            case 'b': AjouterBooleen(cible, c.nom, e[c.position] != 0); break;
            case 'i': AjouterEntier(cible, c.nom, I32(e, c.position)); break;
            case 'c': {
                TValeur v;
                // I32 returns a signed number; the cast restores the same 32 bits as unsigned, so
                // a value above 2147483647 survives.
                ConstruireValeurCardinal(static_cast<uint32_t>(I32(e, c.position)), v);
                cible.Ajouter(c.nom, v);
                break;
            }
            case 't': AjouterChaine(cible, c.nom, Texte(e, c.position, 200)); break;
            default: break;
            }
        }
        return;
    }
}

// La règle d'abandon des anciens numéros, par la version du fichier de paramètres.
bool EnregistrementAbandonne(uint32_t numero, const TypeVersion& versionParametres) {
    if (VersionInferieureA(versionParametres, 6, 0, 0, 0, 4)) {
        for (uint32_t n : {132u, 511u, 521u, 541u, 621u, 631u, 1525u})
            if (numero == n) return true;
        return false;
    }
    return VersionInferieureA(versionParametres, 6, 0, 4, 11, 4) && numero == 581;
}

// The remaining size is checked before reading, so a stream known to be too short is refused
// without being consumed. The read must then deliver exactly n bytes.
bool LireTout(rtl::Stream& flux, void* octets, size_t n) {
    return static_cast<int64_t>(n) <= flux.Remaining() &&
           flux.Read(octets, static_cast<int32_t>(n)) == static_cast<int32_t>(n);
}

// Un enregistrement court élargi en long : les morceaux de la partie commune à leur place, la partie
// propre à 1004, tout le reste à zéro.
void Elargir(const uint8_t* court, Enregistrement& e) {
    // Clearing first matters: the copies below leave gaps, and Texte and the flag tests would
    // otherwise read leftover bytes there.
    e.fill(0);
    std::memcpy(e.data(), court, 4);
    const uint8_t* commun = court + 4;
    // The 1004 bytes of a short record are 4 for the number, 500 common (141 + 52 + 307) and 500
    // specific. The first piece lands on 4 to 144, so the title at 94 has 51 bytes, a length and
    // 50 characters, where the long form has 251. The following piece therefore moves 200 bytes
    // further, to 345.
    std::memcpy(e.data() + 4, commun, 141);
    std::memcpy(e.data() + 345, commun + 141, 52);
    // The footer at 346 is likewise 200 bytes shorter in the short form: its piece ends at 396,
    // and this one resumes at 597.
    std::memcpy(e.data() + 597, commun + 193, 307);
    std::memcpy(e.data() + 1004, court + 504, 500);
}

// Lit nombre enregistrements (courts ou longs), un à la fois : rien n'est réservé d'après le nombre
// lu. Un nombre négatif arrête avant toute lecture, la première lecture incomplète arrête la suite.
bool LireAnciens(rtl::Stream& flux, int32_t nombre, bool courts, const TypeVersion& versionParametres,
                 TProprietesImpression::TypeOldParametresImpression& sortie) {
    // This size sets the step through the stream, so courts must match how the file was written;
    // otherwise every record after the first would start at the wrong place.
    const size_t taille = courts ? kTailleAncienParametreCourt : kTailleAncienParametre;
    if (nombre < 0) return false;
    std::array<uint8_t, kTailleAncienParametre> brut{};
    for (int32_t i = 0; i < nombre; ++i) {
        // Returning here keeps the records already placed in sortie, and the callers still convert
        // them.
        if (!LireTout(flux, brut.data(), taille)) return false;
        Enregistrement e{};
        if (courts)
            Elargir(brut.data(), e);
        else
            e = brut;
        // The filter works on the number alone, after widening. A dropped record has still been
        // read from the stream, so the next one starts at the right place.
        if (!EnregistrementAbandonne(static_cast<uint32_t>(I32(e, 0)), versionParametres)) sortie.push_back(e);
    }
    return true;
}

} // namespace

// ---- TProprieteImp ------------------------------------------------------------------------------

void TProprieteImp::AjouterAncienNumero(uint32_t numero) {
    // Numbers keep their order of arrival and a repeated one is ignored. ConvertirUn relies on
    // this order: the number at index 0 selects the first mode.
    if (!ContientAncienNumero(numero)) anciensNumeros_.push_back(numero);
}

bool TProprieteImp::ContientAncienNumero(uint32_t numero) const {
    return std::find(anciensNumeros_.begin(), anciensNumeros_.end(), numero) != anciensNumeros_.end();
}

// ---- TProprietesImpression ----------------------------------------------------------------------

TProprietesImpression::TProprietesImpression() { EnregistrerImpressions(); }

// Entries are created without a tree; ObtenirProprietes makes one when it is first asked for.
void TProprietesImpression::EnregistrerImpressions() {
    for (const Impression& i : kImpressions) AjouterImpression(i.cle, i.numero1, i.numero2);
}

TProprieteImp* TProprietesImpression::Entree(std::string_view cle) {
    for (auto& [nom, entree] : entrees_)
        if (MemeCle(nom, cle)) return entree.get();
    return nullptr;
}

// Returns false without changing anything for an empty key or one already registered in another
// case. Numbers equal to 0 are not recorded; otherwise every printing without an old number would
// match a record numbered 0.
bool TProprietesImpression::AjouterImpression(std::string_view cle, uint32_t ancienNumero1, uint32_t ancienNumero2) {
    if (cle.empty() || Entree(cle)) return false;
    auto entree = std::make_unique<TProprieteImp>();
    if (ancienNumero1 != 0) entree->AjouterAncienNumero(ancienNumero1);
    if (ancienNumero2 != 0) entree->AjouterAncienNumero(ancienNumero2);
    entrees_.emplace_back(std::string(cle), std::move(entree));
    return true;
}

// An unknown key gives null; a known one gets an empty tree on first request. The registry keeps
// ownership, and the pointer becomes invalid when ViderProprietes, Charger or a conversion
// replaces the tree.
TProprietes* TProprietesImpression::ObtenirProprietes(std::string_view cle) {
    TProprieteImp* e = Entree(cle);
    if (!e) return nullptr;
    if (!e->Proprietes) e->Proprietes = std::make_unique<TProprietes>();
    return e->Proprietes.get();
}

// Only the trees go: the keys and their old numbers stay, so the registry can be filled again
// without registering the printings a second time.
void TProprietesImpression::ViderProprietes() {
    for (auto& [nom, entree] : entrees_) entree->Proprietes.reset();
}

// Builds a temporary root with a single node, "ProprietesImpression", holding one subtree per key,
// then writes it in one go. Any standard exception becomes false.
bool TProprietesImpression::Sauver(rtl::Stream& flux) {
    try {
        TProprietes racine;
        TProprietes& impressions = AjouterArbre(racine, "ProprietesImpression");
        for (auto& [cle, entree] : entrees_) {
            // A printing whose tree was never requested or loaded has nothing to save and takes no
            // place in the block.
            if (cle.empty() || !entree->Proprietes) continue;
            TValeur v;
            // The copy is needed because racine destroys everything it holds on leaving this
            // function; handing it the registry's own tree would leave the entry with a dangling
            // pointer.
            ConstruireValeurProprietes(DupliquerProprietes(entree->Proprietes.get()), v);
            impressions.Ajouter(cle, v);
        }
        TSauvegardeurTLV::EcrireTLV(&racine, flux);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Reads the whole block into a temporary root, then moves the subtrees of the registered keys into
// the registry. What lies under other keys disappears with the root. On an exception it returns
// false and, if erreur is given, puts the message there.
bool TProprietesImpression::Charger(rtl::Stream& flux, std::string* erreur) {
    try {
        TProprietes racine;
        TSauvegardeurTLV::LireTLV(racine, flux);
        TValeur v;
        // A block without this node is accepted, and the registry keeps the trees it had.
        if (!racine.ChercherValeur("ProprietesImpression", v)) return true;
        // Une entrée d'un autre genre sous ce nom est un bloc faux : rien n'est pris.
        TProprietes* impressions = ValeurEnProprietes(v);
        // This comes after the reading and the type check, so a block rejected by either one
        // leaves the current trees in place.
        ViderProprietes();
        for (auto& [cle, entree] : entrees_) {
            if (cle.empty()) continue;
            TValeur stockee;
            // A printing missing from the block, or stored as something other than a tree, is left
            // without a tree and gets an empty one on its next request.
            if (!impressions->ChercherValeur(cle, stockee) || stockee.Type != tvProprietes) continue;
            // Le nom rangé peut différer par la casse : on détache l'entrée sous le nom trouvé.
            std::string nom;
            for (int32_t i = 0; i < impressions->NombreProprietes(); ++i) {
                TValeur w;
                impressions->LireParIndice(i, nom, w);
                // Leaving here keeps in nom the spelling actually stored, which the extraction
                // below uses.
                if (MemeCle(nom, cle)) break;
            }
            // Detaching avoids a copy and takes the subtree out of racine, which would otherwise
            // destroy it at the end. The extraction shifts the indices, which is harmless because
            // the search above restarts at 0 for each key.
            entree->Proprietes.reset(ExtraireProprietes(impressions, nom));
        }
        return true;
    } catch (const std::exception& ex) {
        if (erreur) *erreur = ex.what();
        return false;
    }
}

// The stream must be placed on an eight-byte header: the number of records, then the size of one.
// If the header is incomplete or the size wrong, the registry is untouched. After that its trees
// are replaced, even when the reading stops early.
bool TProprietesImpression::ConvertirFichierParametres(rtl::Stream& flux, const TypeVersion& versionParametres) {
    const bool courts = VersionInferieureA(versionParametres, 8, 0, 0, 0, 4);
    uint8_t tete[8];
    if (!LireTout(flux, tete, 8)) return false;
    const auto i32 = [&](size_t p) {
        return static_cast<int32_t>(uint32_t(tete[p]) | uint32_t(tete[p + 1]) << 8 | uint32_t(tete[p + 2]) << 16 |
                                    uint32_t(tete[p + 3]) << 24);
    };
    const int32_t nombre = i32(0), taille = i32(4);
    // The declared size must be the one the version implies. A mismatch is refused here because
    // each record would otherwise be cut at the wrong length.
    if (taille != static_cast<int32_t>(courts ? kTailleAncienParametreCourt : kTailleAncienParametre)) return false;
    TypeOldParametresImpression anciens;
    const bool lu = LireAnciens(flux, nombre, courts, versionParametres, anciens);
    ConvertirAnciensParametres(anciens);
    // Reports only whether the records were all read; a record whose number matches no printing
    // does not turn it to false.
    return lu;
}

// Here the header is the count alone, so the record size rests entirely on versionImpression.
// versionParametres serves only to decide which numbers are dropped; swapping the two would change
// both the step and the filter.
bool TProprietesImpression::ConvertirFichierImpression(rtl::Stream& flux, const TypeVersion& versionImpression,
                                                       const TypeVersion& versionParametres) {
    const bool courts = VersionInferieureA(versionImpression, 8, 0, 0, 0, 4);
    uint8_t tete[4];
    if (!LireTout(flux, tete, 4)) return false;
    const int32_t nombre = static_cast<int32_t>(uint32_t(tete[0]) | uint32_t(tete[1]) << 8 | uint32_t(tete[2]) << 16 |
                                                uint32_t(tete[3]) << 24);
    TypeOldParametresImpression anciens;
    const bool lu = LireAnciens(flux, nombre, courts, versionParametres, anciens);
    ConvertirAnciensParametres(anciens);
    return lu;
}

// Finds the printing by the record's number, picks the node to fill, empties it, then writes the
// common part followed by the specific one. An unknown number or an exception gives false.
bool TProprietesImpression::ConvertirUn(const Enregistrement& e) {
    const uint32_t numero = static_cast<uint32_t>(I32(e, 0));
    for (auto& [cle, entree] : entrees_) {
        if (!entree->ContientAncienNumero(numero)) continue;
        try {
            // Calling ObtenirProprietes inside this loop is possible because it fills an existing
            // entry and adds none, so the iteration stays valid.
            TProprietes& arbre = *ObtenirProprietes(cle);
            TProprietes* cible = &arbre;
            if (entree->ADeuxAnciensNumeros()) {
                const Modes* modes = nullptr;
                for (const Modes& m : kModes)
                    if (MemeCle(m.cle, cle)) modes = &m;
                if (!modes) return false;
                // Both nodes are created as soon as either record arrives. The test is needed for
                // the second record: adding a node again would raise a duplicate error, and the
                // mode already converted must be kept.
                for (const char* noeud : {modes->noeud1, modes->noeud2})
                    if (!arbre.Existe(noeud)) AjouterArbre(arbre, noeud);
                TValeur v;
                // For impListeClasse, a record numbered 1030102 differs from the number at index
                // 0, so it goes to the second node.
                arbre.LireValeur(numero == entree->AnciensNumeros()[0] ? modes->noeud1 : modes->noeud2, v);
                cible = ValeurEnProprietes(v);
            }
            // Only the chosen node is emptied, so the other mode keeps its options. It also lets a
            // later record with the same number replace the earlier one, where the additions would
            // otherwise meet names already present.
            cible->Vider();
            ConvertirPartieCommune(e, *cible);
            // EnTeteEMailResponsables must be set before the conversion starts; only the
            // impReleveNote branch uses it.
            ConvertirPartiePropre(e, cle, *cible, EnTeteEMailResponsables);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    return false;
}

// Replaces the trees of the whole registry: printings without a record in the list lose theirs,
// and an empty list clears them all and returns true.
bool TProprietesImpression::ConvertirAnciensParametres(const TypeOldParametresImpression& enregistrements) {
    ViderProprietes();
    bool resultat = true;
    // The call stands to the left of && on purpose: the other way round, the first failure would
    // short-circuit and the remaining records would not be converted.
    for (const Enregistrement& e : enregistrements) resultat = ConvertirUn(e) && resultat;
    return resultat;
}

// Creates the registry on first use, with its keys registered and no trees. The reference must not
// be kept across LibererProprietesImpression, which destroys the object; ask for it again
// afterwards. There is no lock around the creation.
TProprietesImpression& ObtenirProprietesImpression() {
    if (!Singleton()) Singleton() = new TProprietesImpression();
    return *Singleton();
}

void LibererProprietesImpression() {
    delete Singleton();
    Singleton() = nullptr;
}

// Ties the registry to the parameter block stored under kBlocProprietesImpression through three
// callbacks: reading, writing and returning to defaults. None of them captures a registry; each
// goes through the functions above, so they keep working after it has been destroyed and
// recreated.
void InscrireBlocProprietesImpression() {
    TBlocParametres bloc;
    bloc.Cle = kBlocProprietesImpression;
    bloc.Version = 1;
    // The version number passed in is ignored, so blocks of any version go through the same
    // reading.
    bloc.Lire = [](rtl::Stream& flux, uint16_t) {
        // Chaque base part d'un registre neuf : rien ne passe d'une base à l'autre.
        LibererProprietesImpression();
        std::string erreur;
        if (ObtenirProprietesImpression().Charger(flux, &erreur)) return true;
        // Le bloc est refusé en entier : les impressions gardent leurs réglages par défaut.
        AfficherMessage(true, TraduireCle("ProprietesImpressionBlocRefuse") + "\n" + erreur, "", gmAlerte, mbOK);
        return false;
    };
    bloc.Ecrire = [](rtl::Stream& flux) { ObtenirProprietesImpression().Sauver(flux); };
    // Destroying the registry is enough to return to defaults: the next access rebuilds one whose
    // printings have no stored options.
    bloc.ParDefaut = [] { LibererProprietesImpression(); };
    RegistreCoquille().AjouterBlocParametres(std::move(bloc));
}

// Only declares the block; the registry itself is created later, at the first access.
void InitialiserProprietesImpression() { InscrireBlocProprietesImpression(); }

// Frees the registry but does not withdraw the block: a callback that runs afterwards and needs
// the registry would create a new one.
void FinaliserProprietesImpression() { LibererProprietesImpression(); }

} // namespace tvl
