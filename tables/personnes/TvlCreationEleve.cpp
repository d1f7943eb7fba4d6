/*
 * Creates, renames, archives and deletes pupils, gives them their logins and passwords, and moves
 * their class and group memberships when the school year shifts. The functions share one state,
 * the current record of the pupils' table: callers position it first, and loops save and restore
 * it. Creation adds the record, gives the identifiers and then places the pupil, undoing the work
 * when the placement fails. Deletion and archiving run the same ordered steps, where other modules
 * subscribe by step, as they do by kind of data for the counts. An identity change refused by the
 * store is handed to the homonym rule.
 */
#include "tables/personnes/TvlCreationEleve.h"

#include "recordstore/ConsultationReseau.h"
#include "tables/EcritureFusionnee.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/ResultatsPourDonnees.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <random>

#include "foundation/Codage.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/NetQa.h"
#include "tables/NotesPourDonnees.h"
#include "tables/Referentiels.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/ShortString.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/PersonnesPourDonnees.h"

namespace tvl {


namespace {

constexpr uint32_t kIndexIdentite = 2;

TUniteTable& U_CreationEleve() { return UniteEleves(); }
TTableStockage* T_CreationEleve() { return U_CreationEleve().Table(); }
Eleve& E_CreationEleve() { return EleveCourant(); }
// 0 stands both for a closed table and for no current pupil; the functions below test it before
// they touch the record.
uint32_t NumeroCreationEleve() { return T_CreationEleve() ? StockageNumeroRecordCourant(T_CreationEleve()) : 0; }
// First day of the year. The year is taken everywhere here as this day to this day + 364, both
// included, so 365 days.
double PremiereCreationEleve() { return PremiereDateAnneeRelations(); }

std::string Identite(const std::string& texte) { return RognerTexteEleve(texte.substr(0, 25)); }

bool ChangerTexte36(uint32_t commande, ShortString<36> Eleve::*champ, const std::string& texte) {
    ShortString<36> v;
    v.Affecter(texte.substr(0, 36));
    // The field's offset is worked out from the member pointer against the current record, so one
    // function serves both logins. The write covers the whole ShortString, its length included.
    return U_CreationEleve().ModifierChamp(commande, static_cast<uint32_t>(reinterpret_cast<const uint8_t*>(&(E_CreationEleve().*champ)) -
                                                             reinterpret_cast<const uint8_t*>(&E_CreationEleve())),
                             &v, sizeof v);
}

// The image written over the current pupil; a refusal for its identity goes to the homonym rule.
bool EcrireIdentite(Eleve image, uint32_t commande) {
    if (ReseauRefuserChangement()) return false;
    // Only the fields the caller changed from the record as stored here go over the record as the
    // other stations left it.
    const uint32_t numero = NumeroCreationEleve();
    // Reading the record again replaces whatever the buffer held, so that origine is the stored
    // state against which the caller's image is compared.
    if (!StockageAllerAuRecord(T_CreationEleve(), numero)) return false;
    const Eleve origine = E_CreationEleve();
    TCommandeEnCours cmd(commande);
    TCrochetTable crochet;
    if (!RetrouverPourEcrire(U_CreationEleve(), numero, origine.Ident)) return false;
    // The number is taken again after the record has been found for writing; from here on
    // repositioning uses this one and not numero.
    const uint32_t courant = NumeroCreationEleve();
    if (RefuserChampChangeAilleurs(U_CreationEleve(), &origine, &image)) {
        StockageAllerAuRecord(T_CreationEleve(), courant);
        return false;
    }
    // With nothing to merge there is nothing to write: the call succeeds without a write, a signal
    // or a change mark on the base.
    if (!FusionnerDansTampon(U_CreationEleve(), &origine, &image)) return true;
    // Copied before the write, because going back to the record after a refusal overwrites the
    // buffer, and the homonym rule needs the merged image, not only the caller's.
    const Eleve fusionne = E_CreationEleve();
    StockageModifierRecord(T_CreationEleve());
    // A modification succeeds with status 0, whereas an addition succeeds with status 1, as
    // CreerEleve tests it.
    if (StockageStatut == 0) {
        ReseauTables.Signaler(kOperationModification, U_CreationEleve().IndexRegistre(), static_cast<uint32_t>(E_CreationEleve().CleFichier));
        FichierBaseDonnees.MarquerBaseModifiee();
        return true;
    }
    StockageAllerAuRecord(T_CreationEleve(), courant);
    return EleveRemplacerHomonymeHistorique(fusionne);
}

std::string MajusculesCreationEleve(std::string s) {
    // The cast to unsigned char is required: toupper is undefined for a negative char, which an
    // accented letter can be.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
std::string SansSeparateurs(std::string s) {
    // Apostrophes, commas, hyphens and underscores go, blanks stay: "D'ARC-EN" becomes "DARCEN",
    // while "DE LA" is unchanged.
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '\'' || c == ',' || c == '-' || c == '_'; }), s.end());
    return s;
}
// Cut to the 36 characters of the login fields, so that the uniqueness test compares the same text
// as the one stored.
std::string CoderCreationEleve(const std::string& clair) { return TLogin::Coder(clair, "").substr(0, 36); }

// Random digits 0 to 8 until the base has five characters.
std::string Completer(std::string base) {
    // Static, so it is seeded once and its sequence goes on from call to call. A base of two
    // characters such as "DU" receives three digits, for instance "DU407"; a base of five or more
    // is returned as it is.
    static std::mt19937 alea{std::random_device{}()};
    std::uniform_int_distribution<int> chiffre(0, 8);
    while (base.size() < 5) base += static_cast<char>('0' + chiffre(alea));
    return base;
}

// The base coded, or followed by a try number while another pupil has it.
std::string LoginUnique(const std::string& base) {
    std::string candidat = CoderCreationEleve(base);
    // The number is added to the clear base before coding, never to the code. If "DUPONT" and
    // "DUPONT1" are taken, the result is the code of "DUPONT2". After 1000 numbers the last
    // candidate is returned untested, and ModifierLoginEleve makes its own check.
    for (int essai = 1; essai <= 1000 && LoginEleveDejaUtilise(candidat); ++essai) candidat = CoderCreationEleve(base + std::to_string(essai));
    return candidat;
}


// The steps of a deletion, each taking the pupil's records out of its table through that table's
// own deletion; archiving runs only the steps it does not keep.
void CascadesCreationEleve(uint32_t eleve, bool archivage) {
    using C = CascadeEleve;
    static constexpr C kGardees[] = {C::Sanctions, C::Dossiers, C::Communications, C::Photo, C::Envois, C::SMS, C::JeuxCoefficients};
    for (size_t i = 0; i < kNombreCascadesEleve; ++i) {
        const C etape = static_cast<C>(i);
        // The skip comes before the call at the foot of the loop, so archiving leaves out the
        // subscribers of a kept step as well as the work done here.
        if (archivage && std::find(std::begin(kGardees), std::end(kGardees), etape) != std::end(kGardees)) continue;
        // Saved and set again for each step, since the steps work on the current pupil and an
        // earlier one may have moved it. The position comes back at the end of each turn.
        TPositionSauvee position(T_CreationEleve());
        StockageAllerAuRecord(T_CreationEleve(), eleve);
        switch (etape) {
        case C::Groupes:
            if (UniteRelationsGroupeEleve().Table()) SupprimerRelationsGroupeEleveDeLEleve(eleve);
            break;
        case C::Photo:
            PersonnesDonnees.SupprimerPhoto(E_CreationEleve().Ident);
            break;
        case C::Classes:
            // The bounds take in the pupil's whole past and future, not only this year. The
            // callback returns false to let the walk go on to the next relation.
            EleveParcourirClasses(
                [](void*) {
                    SupprimerRelationClasseEleveEtNotes();
                    return false;
                },
                nullptr, true, -1e300, kFinOuverte);
            break;
        case C::Options:
            for (uint8_t annee : {uint8_t(0), uint8_t(1)}) SupprimerOptionsEleve(annee);
            break;
        case C::Responsables: {
            // The family goes with its last pupil.
            const uint32_t famille = E_CreationEleve().Responsables;
            TTableStockage* r = UniteResponsables().Table();
            if (famille == 0 || !r) break;
            TPositionSauvee pr(r);
            // The pupil still refers to the family at this point, so a count of 1 means that he is
            // its last. With a brother or sister the count is 2 and the family stays. The count
            // reads the current family, hence the positioning before it.
            if (StockageAllerAuRecord(r, famille) && ResponsablesCompterEleves() == 1) SupprimerResponsables();
            break;
        }
        default:
            break;
        }
        // Runs for every step that is not skipped, including those without a case above, whose
        // work is then wholly the subscribers'. They come after the step's own work.
        ExecuterEtapeSuppressionEleve(etape, eleve);
    }
}

uint32_t CompterCreationEleve(DonneeEleve genre, uint32_t eleve) {
    const double p = PremiereCreationEleve();
    // A subscribed counter decides alone, over the current year. The answers below are used
    // without one: they receive only a table's tag, not the pupil, so they tell nothing about him
    // in particular.
    if (const auto compter = CompteurEleve(genre)) return compter(eleve, p, p + 364);
    switch (genre) {
    case DonneeEleve::Notes: return SubstitutNonVide(".NOE");
    case DonneeEleve::Punitions: return SubstitutNonVide(".PUN");
    case DonneeEleve::Sanctions: return SubstitutNonVide(".SAN");
    case DonneeEleve::Absences: return SubstitutNonVide(".ABE") || SubstitutNonVide(".ABF");
    case DonneeEleve::Dispenses: return SubstitutNonVide(".DIS");
    case DonneeEleve::Retards: return SubstitutNonVide(".RET") || SubstitutNonVide(".ABF");
    default: return 0;
    }
}

bool AHistorique(uint32_t eleve) { return ResultatsDonnees.EleveAHistorique(eleve); }

// The pupil's three identifiers, as a new pupil's.
void DonnerIdentifiants() {
    std::string login, motDePasse, ent;
    // The login is built from the current record's names, so the pupil must be current and already
    // carry them.
    GenererLoginEleve(login);
    ModifierLoginEleve(login);
    GenererCodeAleatoire(6, motDePasse);
    // The code is passed at its full 16 characters, so ModifierMotDePasseEleve stores it as it is;
    // a shorter text would be coded a second time.
    ModifierMotDePasseEleve(TMotDePasse::Coder(motDePasse, "").substr(0, 16), false);
    GenererLoginENT(ent);
    ModifierLoginENTEleve(ent);
}

ResultatPlacement PlacerPourLAnnee(uint32_t eleve, uint32_t classe) {
    const double p = PremiereCreationEleve();
    return AffecterEleveALaClasse(eleve, classe, p, p + 364);
}

} // namespace

// ---------------------------------------------------------------- identity and homonyms

bool EleveRemplacerHomonymeHistorique(const Eleve& image) {
    if (!T_CreationEleve()) return false;
    const uint32_t change = NumeroCreationEleve();
    // The image goes into the current buffer because the index search reads its key there. The
    // number of the pupil being changed was taken just before, as a successful search moves to the
    // homonym.
    std::memcpy(&E_CreationEleve(), &image, sizeof image);
    // Only a homonym in the history gives way. One who is still a current pupil leaves the refusal
    // standing, and the changed pupil is made current again.
    const bool trouve = U_CreationEleve().Chercher(kIndexIdentite) && E_CreationEleve().Historique != 0;
    if (!trouve) {
        StockageAllerAuRecord(T_CreationEleve(), change);
        return false;
    }
    const uint32_t homonyme = NumeroCreationEleve();
    // The order matters: the history passes to the changed pupil while the homonym still exists,
    // then SupprimerEleve removes the current record, which is the homonym. Only then is the
    // identity free for the write below.
    ResultatsDonnees.TransfererHistoriqueEleve(homonyme, change);
    SupprimerEleve();
    StockageAllerAuRecord(T_CreationEleve(), change);
    // With false the image is written directly. Passing true would lead back through
    // EcrireIdentite into this function if the store refused again.
    return ModifierEleve(image, false);
}

bool ModifierEleve(const Eleve& image, bool reprendre) {
    if (!T_CreationEleve() || NumeroCreationEleve() == 0) return false;
    // reprendre chooses the path: true merges with what other stations wrote and lets a historical
    // homonym be replaced, false writes the whole image and takes the store's answer as final.
    if (reprendre) return EcrireIdentite(image, CM_MODIFIER_ELEVE);
    return U_CreationEleve().Modifier(&image, CM_MODIFIER_ELEVE);
}

bool ModifierNomEleve(const std::string& nom) {
    if (!T_CreationEleve() || NumeroCreationEleve() == 0) return false;
    // The image starts as a copy of the current record with one field changed, so that the merge
    // in EcrireIdentite finds that field alone to carry over.
    Eleve image = E_CreationEleve();
    image.Nom.Affecter(Identite(nom));
    return EcrireIdentite(image, CM_MODIFIER_NOM_ELEVE);
}

bool ModifierPrenomEleve(const std::string& prenom) {
    if (!T_CreationEleve() || NumeroCreationEleve() == 0) return false;
    Eleve image = E_CreationEleve();
    image.Prenom.Affecter(Identite(prenom));
    return EcrireIdentite(image, CM_MODIFIER_PRENOM_ELEVE);
}

bool ModifierDateNaissanceEleve(double date) {
    if (!T_CreationEleve() || NumeroCreationEleve() == 0) return false;
    Eleve image = E_CreationEleve();
    image.DateNaissance = date;
    return EcrireIdentite(image, CM_MODIFIER_DATENAISSANCE_ELEVE);
}

// ---------------------------------------------------------------- identifiers

bool LoginEleveDejaUtilise(const std::string& login) { return T_CreationEleve() && LoginEleveUtiliseParAutre(login, NumeroCreationEleve()); }

void GenererLoginEleve(std::string& login) {
    const std::string nom = SansSeparateurs(MajusculesCreationEleve(E_CreationEleve().Nom.Texte()));
    const std::string prenom = SansSeparateurs(MajusculesCreationEleve(E_CreationEleve().Prenom.Texte()));
    // A name of five letters or more is used whole: "DUPONT" stays "DUPONT". A shorter one is
    // filled up to five from the first name: "LEE" and "ANNE" give "LEEAN". If both are too short,
    // "DU" and "A" give "DUA" and Completer adds two digits.
    std::string base = nom.size() > 4 ? nom : nom + prenom.substr(0, 5 - nom.size());
    login = LoginUnique(Completer(base));
}

void GenererLoginEleveCourt(std::string& login) {
    const std::string nom = SansSeparateurs(MajusculesCreationEleve(E_CreationEleve().Nom.Texte()));
    const std::string prenom = SansSeparateurs(MajusculesCreationEleve(E_CreationEleve().Prenom.Texte()));
    // Three letters of the name and two of the first name: "DUPONT" and "MARIE" give "DUPMA".
    // Missing letters are made up with digits, and a taken login receives a number, as in the long
    // form.
    login = LoginUnique(Completer(nom.substr(0, 3) + prenom.substr(0, 2)));
}

void GenererLoginEleveAleatoire(std::string& login) {
    login = CoderCreationEleve(TCustomCodage::GenererCode(5, false, true, false));
    // A taken code is replaced by a fresh draw, up to 1000 times, where LoginUnique would number
    // the same base.
    for (int essai = 0; essai < 1000 && LoginEleveDejaUtilise(login); ++essai)
        login = CoderCreationEleve(TCustomCodage::GenererCode(5, false, true, false));
}

void GenererLoginENT(std::string& login) { login = CoderCreationEleve(TCustomCodage::GenererCode(16, true, true, false)); }

void GenererCodeAleatoire(int longueur, std::string& code) { code = TCustomCodage::GenererCode(longueur, true, true, false); }

bool ModifierLoginEleve(const std::string& login) {
    if (!T_CreationEleve() || NumeroCreationEleve() == 0) return false;
    // The current pupil is left out of the comparison, so giving him the login he already has is
    // accepted. The login is expected in its coded form.
    if (LoginEleveDejaUtilise(login)) return false;
    return ChangerTexte36(CM_MODIFIER_LOGIN_ELEVE, &Eleve::LoginInternet, login);
}

bool ModifierMotDePasseEleve(const std::string& motDePasse, bool cache) {
    if (!T_CreationEleve() || NumeroCreationEleve() == 0) return false;
    Eleve image = E_CreationEleve();
    // A code fills the field's 16 bytes, which keep no length: a shorter plain text would come
    // back with the zeros after it, and in the clear. Every stored password is a code.
    const std::string code = motDePasse.size() < 16 ? TMotDePasse::Codage.Coder(motDePasse, "") : motDePasse;
    image.MotDePasse.Affecter(code.substr(0, 16));
    image.MotDePasseCache = cache ? 1 : 0;
    // The password and its flag are written together as one image, under a single command.
    return U_CreationEleve().Modifier(&image, CM_MODIFIER_MOT_DE_PASSE_ELEVE);
}

bool ModifierLoginENTEleve(const std::string& login) {
    if (!T_CreationEleve() || NumeroCreationEleve() == 0) return false;
    return ChangerTexte36(CM_MODIFIER_LOGIN_ENT_ELEVE, &Eleve::LoginENT, login);
}

// Capitals first, then the code: logins built from names are coded from capitals too, so a typed
// login and a generated one compare alike.
bool ModifierLoginEleveEnClair(const std::string& login) { return ModifierLoginEleve(CoderCreationEleve(MajusculesCreationEleve(RognerTexteEleve(login)))); }

namespace {
void SurEnsembleCreationEleve(uint32_t commande, LongSet& eleves, const std::function<bool()>& changer) {
    // An empty set leaves before any command is opened. Otherwise one command covers the whole
    // set, and changer runs with each pupil current in turn; a pupil who cannot be reached is not
    // passed to it.
    if (!T_CreationEleve() || eleves.Nombre == 0) return;
    TCommandeEnCours cmd(commande);
    TPositionSauvee position(T_CreationEleve());
    TCrochetTable crochet;
    TraiterEnsemble(eleves, [&](uint32_t eleve) { return StockageAllerAuRecord(T_CreationEleve(), eleve) && changer(); });
}
} // namespace

void ModifierLoginElevesDuTableau(LongSet& eleves, int genre) {
    SurEnsembleCreationEleve(CM_MODIFIER_LOGIN_ELEVES_DU_TABLEAU, eleves, [genre] {
        std::string login;
        // 1 asks for the short login and 2 for the random one; any other value falls to the long
        // one.
        if (genre == 1)
            GenererLoginEleveCourt(login);
        else if (genre == 2)
            GenererLoginEleveAleatoire(login);
        else
            GenererLoginEleve(login);
        return ModifierLoginEleve(login);
    });
}

void AffecterMotDePasseAleatoireElevesDuTableau(LongSet& eleves) {
    SurEnsembleCreationEleve(CM_AFFECTER_MOT_DE_PASSE_ALEATOIRE_ELEVES_DU_TABLEAU, eleves, [] {
        std::string code;
        GenererCodeAleatoire(6, code);
        ModifierMotDePasseEleve(TMotDePasse::Coder(code, "").substr(0, 16), false);
        // True whatever the write answered, unlike the login change above, which passes on the
        // result of ModifierLoginEleve.
        return true;
    });
}

void ModifierLoginENTElevesDuTableau(LongSet& eleves) {
    SurEnsembleCreationEleve(CM_MODIFIER_LOGIN_ENT_ELEVES_DU_TABLEAU, eleves, [] {
        std::string login;
        GenererLoginENT(login);
        ModifierLoginENTEleve(login);
        return true;
    });
}

// ---------------------------------------------------------------- creation

bool EleveRaviverHomonymeHistorique(const Eleve& image) {
    if (!T_CreationEleve()) return false;
    std::memcpy(&E_CreationEleve(), &image, sizeof image);
    // The search reads the image from the buffer and, when it succeeds, leaves the homonym
    // current. CreerEleve relies on this: it reads the revived pupil's number right after.
    if (!U_CreationEleve().Chercher(kIndexIdentite) || E_CreationEleve().Historique == 0) return false;
    return ModifierHistoriqueEleve(false);
}

bool CreerEleve(const std::string& nom, const std::string& prenom, uint32_t classe, double dateNaissance) {
    if (!T_CreationEleve() || ReseauRefuserChangement()) return false;
    TCommandeEnCours cmd(CM_CREER_ELEVE);
    TCrochetTable crochet;
    Eleve image;
    ElevesInitialiserEnregistrement(image);
    // Tested before the counter moves, so an unknown class uses up no Ident. Class 0 passes and
    // creates a pupil without a class.
    if (classe != 0 && !EnregistrementExiste(UniteClasses(), classe)) return false;
    uint32_t& compteur = U_CreationEleve().Compteur();
    // The counter is held by reference and both failure paths take the step back. With the counter
    // at 41 the new pupil gets Ident 42; if he is refused or cannot be placed it returns to 41.
    image.Ident = ++compteur;
    image.Nom.Affecter(Identite(nom));
    image.Prenom.Affecter(Identite(prenom));
    image.DateNaissance = dateNaissance;
    std::memcpy(&E_CreationEleve(), &image, sizeof image);
    StockageAjouterRecord(T_CreationEleve());
    if (StockageStatut == 1) {
        const uint32_t eleve = NumeroCreationEleve();
        ReseauTables.Signaler(kOperationCreation, U_CreationEleve().IndexRegistre(), 0);
        DonnerIdentifiants();
        if (PlacerPourLAnnee(eleve, classe) != ResultatPlacement::Fait) {
            // The placement may have moved the current record, and SupprimerEleve deletes
            // whichever is current: the new pupil must be found again first. His deletion runs all
            // the steps, so whatever he was given goes with him.
            StockageAllerAuRecord(T_CreationEleve(), eleve);
            SupprimerEleve();
            --compteur;
            return false;
        }
        StockageAllerAuRecord(T_CreationEleve(), eleve);
        // Photos are filed by Ident. One already present under this number dates from before the
        // pupil existed and would otherwise show as his.
        if (PersonnesDonnees.PhotoExiste(E_CreationEleve().Ident)) PersonnesDonnees.SupprimerPhoto(E_CreationEleve().Ident);
        FichierBaseDonnees.MarquerBaseModifiee();
        return true;
    }
    // Given back before the revival is tried: a pupil taken from the history keeps his own Ident
    // and needs no new one.
    --compteur;
    if (!EleveRaviverHomonymeHistorique(image)) return false;
    const uint32_t eleve = NumeroCreationEleve();
    DonnerIdentifiants();
    // A revived pupil who cannot be placed goes back to the history.
    if (PlacerPourLAnnee(eleve, classe) != ResultatPlacement::Fait) {
        StockageAllerAuRecord(T_CreationEleve(), eleve);
        ModifierHistoriqueEleve(true);
        return false;
    }
    StockageAllerAuRecord(T_CreationEleve(), eleve);
    return true;
}

bool CreerEleveDepuisEnregistrement(Eleve& image, uint32_t classe) {
    if (!CreerEleve(image.Nom.Texte(), image.Prenom.Texte(), classe, image.DateNaissance)) return false;
    // CreerEleve has just generated the login and the password. They are copied into the caller's
    // image first, or the write below would replace them with whatever the image held.
    image.LoginInternet = E_CreationEleve().LoginInternet;
    image.MotDePasse = E_CreationEleve().MotDePasse;
    return ModifierEleve(image, false);
}

void NettoyerPrenomsSecondaires(const std::string& prenom_, const std::string& defaut2, const std::string& defaut3,
                                std::string& prenom2, std::string& prenom3) {
    // The three texts are cut to 25 characters, the length Identite keeps, so that the comparisons
    // are made on the text as stored. An empty first name stops the work there, without defaults.
    const std::string prenom = prenom_.substr(0, 25);
    prenom2 = prenom2.substr(0, 25);
    prenom3 = prenom3.substr(0, 25);
    if (prenom.empty()) return;
    for (auto [p, defaut] : {std::pair{&prenom2, defaut2.substr(0, 25)}, std::pair{&prenom3, defaut3.substr(0, 25)}}) {
        if (p->empty()) *p = defaut;
        // Comes after the default has been put in, so a default equal to the first name is cleared
        // as well.
        if (*p == prenom) p->clear();
    }
    // Already a word of the first name: at its start or after a blank.
    auto dansPrenom = [&](const std::string& s) {
        if (s.empty()) return false;
        // Every occurrence is tried, as the first may lie inside a word. In "Jean Marie", "Marie"
        // is found at 5 after a blank and counts, while "rie" at 7 follows a letter and does not.
        // The end of the word is not checked, so "Mar" counts too.
        for (size_t pos = prenom.find(s); pos != std::string::npos; pos = prenom.find(s, pos + 1))
            if (pos == 0 || prenom[pos - 1] == ' ') return true;
        return false;
    };
    if (dansPrenom(prenom2)) prenom2.clear();
    if (dansPrenom(prenom3)) prenom3.clear();
}

// ---------------------------------------------------------------- data of a pupil

bool EleveADesDonnees(DrapeauxDonneesEleve* drapeaux) {
    if (!T_CreationEleve() || NumeroCreationEleve() == 0) return false;
    const uint32_t eleve = NumeroCreationEleve();
    bool resultat = false;
    for (size_t i = 0; i < kNombreDonneesEleve; ++i) {
        const bool a = CompterCreationEleve(static_cast<DonneeEleve>(i), eleve) > 0;
        if (drapeaux) (*drapeaux)[i] = a;
        resultat = resultat || a;
        // Without flags to fill, the first kind found settles the answer. With flags each kind is
        // counted, so that the array is complete. When there is no current pupil the flags are
        // left as they were.
        if (resultat && !drapeaux) break;
    }
    return resultat;
}

bool EleveADesDonneesParHandle(uint32_t eleve) {
    if (!T_CreationEleve()) return false;
    TPositionSauvee position(T_CreationEleve());
    return StockageAllerAuRecord(T_CreationEleve(), eleve) && EleveADesDonnees(nullptr);
}

// ---------------------------------------------------------------- deletion and archiving

void SupprimerEleve() {
    if (!T_CreationEleve() || NumeroCreationEleve() == 0) return;
    // The steps are handed over as a callback and read the pupil's number when they run, from the
    // record that is current then.
    U_CreationEleve().Supprimer(CM_SUPPRIMER_ELEVE, [] { CascadesCreationEleve(NumeroCreationEleve(), false); });
}

bool ArchiverEleve() {
    if (!T_CreationEleve() || NumeroCreationEleve() == 0) return false;
    bool ok = false;
    {
        TCommandeEnCours cmd(CM_ARCHIVER_ELEVE);
        U_CreationEleve().SauverPosition();
        TCrochetTable crochet;
        U_CreationEleve().RestaurerPosition();
        // The pupil must be current again once the crochet is in place. Any status but 1 means
        // that he is not, and the archiving stops before a single step has run.
        if (StockageStatut != 1) return false;
        const uint32_t eleve = NumeroCreationEleve();
        CascadesCreationEleve(eleve, true);
        if (!StockageAllerAuRecord(T_CreationEleve(), eleve)) return false;
        Eleve image = E_CreationEleve();
        // The steps have just run for the family, which may have been deleted with its last pupil;
        // the archived record must not keep a link to it. The record is read again above, since
        // the steps may have changed it.
        image.Responsables = 0;
        image.Historique = 1;
        ok = U_CreationEleve().Modifier(&image, CM_ARCHIVER_ELEVE);
    }
    // Placed after the block so that the archiving command and the crochet have ended first. It
    // runs only for a pupil really archived.
    if (ok) ModifierExtractionEleve(false);
    return ok;
}

void SupprimerElevesDuTableau(LongSet& eleves) {
    if (!T_CreationEleve() || eleves.Nombre == 0) return;
    TCommandeEnCours cmd(CM_SUPPRIMER_ELEVES_DU_TABLEAU);
    SupprimerOuArchiverEleves(eleves);
}

void SupprimerOuArchiverEleves(LongSet& eleves) {
    if (!T_CreationEleve() || eleves.Nombre == 0) return;
    TCrochetTable crochet;
    TPositionSauvee position(T_CreationEleve());
    TraiterEnsemble(eleves, [](uint32_t eleve) {
        if (!StockageAllerAuRecord(T_CreationEleve(), eleve)) return false;
        // A pupil with a history is kept as an archive, any other is deleted. No command is opened
        // in this function, so the caller's own covers the whole set, as in
        // SupprimerElevesDuTableau.
        if (AHistorique(eleve))
            ArchiverEleve();
        else
            SupprimerEleve();
        return false;
    });
}

bool ConfirmerSuppressionEleves(LongSet& eleves, LongSet& avecDonnees) {
    if (!T_CreationEleve()) return false;
    std::array<uint32_t, kNombreDonneesEleve> comptes{};
    {
        // The block gives the position back before any question is put on the screen.
        TPositionSauvee position(T_CreationEleve());
        for (uint32_t i = 1; i <= eleves.Nombre; ++i) {
            DrapeauxDonneesEleve d{};
            if (!StockageAllerAuRecord(T_CreationEleve(), eleves[i]) || !EleveADesDonnees(&d)) continue;
            LongSetAjouter(eleves[i], avecDonnees);
            // Counts pupils, not data: a pupil with thirty marks adds 1 to the marks. Above zero,
            // the kind is named in the question.
            for (size_t k = 0; k < kNombreDonneesEleve; ++k) comptes[k] += d[k] ? 1 : 0;
        }
    }
    // Indexed by the same k as the flags: the keys must stay in the order of DonneeEleve, with one
    // for each kind.
    static const char* const kCles[] = {"TvlEleveDesNotes",     "TvlEleveDesPunitions", "TvlEleveDesSanctions",
                                        "TvlEleveDesAbsences",  "TvlEleveDesDispenses", "TvlEleveDesRetards",
                                        "TvlEleveDesExclusions", "TvlEleveDesOrientations"};
    const std::string ligne = "\r\n";
    std::string genres;
    for (size_t k = 0; k < kNombreDonneesEleve; ++k)
        if (comptes[k] > 0) genres += " - " + TraduireCle(kCles[k]) + ligne;
    const uint32_t n = eleves.Nombre, m = avecDonnees.Nombre;
    // 6 is the Yes answer of the message box. With no data at all, one plain question is enough
    // and avecDonnees stays empty.
    if (m == 0) return AfficherMessageReferentiel(TraduireCle("TvlEleveConfirmerSuppressionSelection"), true) == 6;
    std::string texte;
    if (m == n) {
        texte = TraduireCle(n == 1 ? "TvlElevePourEleveExiste" : "TvlElevePourElevesExistent") + ligne + genres +
                (m == 1 ? TraduireCle("TvlEleveSaSuppressionEntraineraPerteDonnees") + ligne + TraduireCle("TvlEleveVoulezVousVraimentSupprimer")
                        : TraduireCle("TvlEleveLeurSuppressionEntraineraPerteDonnees") + ligne +
                              TraduireCle("TvlEleveVoulezVousVraimentLesSupprimer"));
    } else {
        texte = std::to_string(m) + " " +
                (m == 1 ? TraduireCle("TvlEleve") + " " + TraduireCle("TvlElevePossedeDeja")
                        : TraduireCle("TvlConstEleves") + " " + TraduireCle("TvlElevePossedentDeja")) +
                ligne + genres + " " +
                TraduireCle(m == 1 ? "TvlEleveVoulezVousVraimentSupprimer" : "TvlEleveVoulezVousVraimentLesSupprimer");
    }
    if (AfficherMessageReferentiel(texte, true) == 6) {
        // Yes to the loss of data: avecDonnees is emptied because it tells the caller whom to
        // spare, and nobody is to be spared now.
        LongSetVider(avecDonnees);
        return true;
    }
    // No, and every pupil has data: nobody is left to delete. Otherwise a second question offers
    // to delete only those without data, and avecDonnees keeps the others.
    if (m == n) return false;
    return AfficherMessageReferentiel(TraduireCle("TvlEleveSupprimerResteSelection"), true) == 6;
}

bool SupprimerElevesAvecConfirmation(LongSet& eleves) {
    if (eleves.Nombre == 0) return false;
    LongSet avecDonnees{};
    LongSetInitialiser(avecDonnees);
    const bool confirme = ConfirmerSuppressionEleves(eleves, avecDonnees);
    if (confirme) {
        LongSet aSupprimer{};
        LongSetCopier(eleves, aSupprimer);
        // What is deleted is the selection less the spared pupils. Of 5 pupils, 2 with data, No
        // then Yes deletes 3 and gives the caller back those 2; a first Yes deletes all 5 and
        // gives back an empty set. A refusal leaves the caller's set as it was.
        LongSetSoustraire(avecDonnees, aSupprimer);
        SupprimerElevesDuTableau(aSupprimer);
        LongSetLiberer(aSupprimer);
        // the copy takes its destination as empty: the caller's buffer goes first
        LongSetLiberer(eleves);
        LongSetCopier(avecDonnees, eleves);
    }
    LongSetLiberer(avecDonnees);
    return confirme;
}

int EleveRetirerDesClassesEtGroupesEntreDates(void* periode) {
    // The argument points to two doubles, the first and the last day of the period.
    const double* p = static_cast<const double*>(periode);
    const uint32_t eleve = NumeroCreationEleve();
    if (eleve == 0) return 0;
    // The groups are gathered first and left afterwards, so that the walk is over before the
    // relations it reads are changed.
    std::vector<uint32_t> groupes;
    if (UniteRelationsGroupeEleve().Table())
        EleveParcourirGroupes(
            [](void* d) {
                static_cast<std::vector<uint32_t>*>(d)->push_back(RelationGroupeEleveCourante().Groupe);
                return false;
            },
            &groupes, false, p[0], p[1]);
    for (uint32_t groupe : groupes) GroupeRetirerEleveEntreDates(eleve, groupe, p[0], p[1]);
    // Class 0 means no class: the pupil leaves his class for these days, after his groups.
    PlacerEleveDansClasse(0, p[0], p[1]);
    return 0;
}

int ElevesCloreAffectationsALaSortie() {
    if (!T_CreationEleve()) return 0;
    const double p = PremiereCreationEleve(), finAnnee = p + 364;
    TCrochetTable crochet;
    TPositionSauvee position(T_CreationEleve());
    ParcourirNumeros(T_CreationEleve(), [&] {
        const double sortie = E_CreationEleve().DateSortie;
        if (sortie <= 0) return false;
        const double derniere = NotesDonnees.DerniereNote(NumeroCreationEleve());
        // An exit date later than the last mark is the closing date. Otherwise the last mark is,
        // but not beyond the year's end. With the year ending on day 200 and an exit on day 100, a
        // last mark on day 120 closes on 120, and one on day 210 closes on 200.
        const double cloture = sortie > derniere ? sortie : std::min(derniere, finAnnee);
        EleveParcourirClasses(
            [](void* d) {
                // Only a membership that runs to the last day of the year is shortened; one that
                // ended earlier keeps its own end.
                if (RelationClasseEleveCourante().DateFin == PremiereDateAnneeRelations() + 364)
                    ModifierDateFinRelationClasseEleve(*static_cast<const double*>(d));
                return false;
            },
            const_cast<double*>(&cloture), true, p, finAnnee);
        if (UniteRelationsGroupeEleve().Table())
            EleveParcourirGroupes(
                [](void* d) {
                    if (RelationGroupeEleveCourante().DateFin == PremiereDateAnneeRelations() + 364)
                        FinirAppartenanceGroupe(*static_cast<const double*>(d));
                    return false;
                },
                const_cast<double*>(&cloture), true, p, finAnnee);
        return false;
    });
    return 0;
}

namespace {
std::vector<uint32_t> GroupesEntre(double debut, double fin) {
    std::vector<uint32_t> groupes;
    if (UniteRelationsGroupeEleve().Table())
        EleveParcourirGroupes(
            [](void* d) {
                static_cast<std::vector<uint32_t>*>(d)->push_back(RelationGroupeEleveCourante().Groupe);
                return false;
            },
            &groupes, false, debut, fin);
    return groupes;
}

// The current pupil leaves the days that leave the year and keeps, over the days that enter it,
// the class (and its groups) he had on the edge day, or his first (last) class ever when the two
// years do not meet.
void EleveDecalerAnnee(double ancienne, double nouvelle) {
    const uint32_t eleve = NumeroCreationEleve();
    const double u = ancienne, v = nouvelle;
    double sortDebut, sortFin, entreDebut, entreFin, bord;
    if (v <= u) {
        // Towards an earlier year, from day 1000 to day 900: days 1265 to 1364 leave, 900 to 999
        // enter, and the edge day is 1000, the first of the old year. From 1000 to 500 the years
        // do not meet, and the entering days stop at 864, the new year's own end.
        sortDebut = v + 365, sortFin = u + 364;
        entreDebut = v, entreFin = std::min(v + 364, u - 1);
        bord = u;
    } else {
        // Towards a later year, from day 1000 to day 1100: days 1000 to 1099 leave, 1365 to 1464
        // enter, and the edge day is 1364, the last of the old year. From 1000 to 2000 the whole
        // new year enters, 2000 to 2364.
        sortDebut = u, sortFin = v - 1;
        entreDebut = std::max(u + 365, v), entreFin = v + 364;
        bord = u + 364;
    }
    uint32_t source = LireClasseEleveCourantALaDate(bord);
    // Looked up over all dates, but only when the two years share no day. When they overlap, a
    // pupil without a class on the edge day simply has none to carry over.
    if (source == 0 && v <= u && u > v + 364) source = LirePremiereClasseEleveEntreDates(eleve, 0, kFinOuverte);
    if (source == 0 && v > u && v > u + 364) source = LireClasseEleveEntreDates(eleve, 0, kFinOuverte);
    // The class and both lists of groups are read before the removals below, which could take away
    // the memberships they are read from.
    const std::vector<uint32_t> groupesBord = source ? GroupesEntre(bord, bord) : std::vector<uint32_t>();
    const std::vector<uint32_t> groupesSortants = GroupesEntre(sortDebut, sortFin);
    AffecterEleveALaClasse(eleve, 0, sortDebut, sortFin);
    for (uint32_t groupe : groupesSortants) GroupeRetirerEleveEntreDates(eleve, groupe, sortDebut, sortFin);
    // Without a class on the edge, nothing is extended, not even groups; the leaving days have
    // been cleared all the same.
    if (source == 0 || entreDebut > entreFin) return;
    AffecterEleveALaClasse(eleve, source, entreDebut, entreFin);
    // The groups follow the class over the same days, once it is in place.
    for (uint32_t groupe : groupesBord) GroupeAjouterEleve(eleve, groupe, entreDebut, entreFin);
}
} // namespace

void ElevesDecalerAnnee(double ancienne, double nouvelle) {
    // An unchanged first day has nothing to shift, and EleveDecalerAnnee counts on two different
    // dates.
    if (ancienne == nouvelle || !T_CreationEleve()) return;
    TCrochetTable crochet;
    TPositionSauvee position(T_CreationEleve());
    ParcourirNumeros(T_CreationEleve(), [&] {
        EleveDecalerAnnee(ancienne, nouvelle);
        return false;
    });
}


namespace {
// The selection of the pupil lists; the question asked, the routine run on it and the list
// refreshed when the answer is yes.
void SurSelectionEleves(const std::function<std::string(uint32_t nombre)>& question, const std::function<void(LongSet&)>& changer) {
    LongSet eleves{};
    for (uint32_t eleve : PersonnesDonnees.SelectionEleves()) LongSetAjouter(eleve, eleves);
    // An empty selection asks nothing and changes nothing. The set is freed below whatever the
    // answer.
    if (eleves.Nombre != 0 && AfficherMessageReferentiel(question(eleves.Nombre), true) == 6) {
        changer(eleves);
        PersonnesDonnees.ActualiserListeEleves();
    }
    LongSetLiberer(eleves);
}
} // namespace

void ConfirmerLoginSelection(int genre) {
    SurSelectionEleves(
        [](uint32_t n) {
            return TraduireCle(n == 1 ? "TvlEleveIdentifiantDeLEleveSelectionne" : "TvlEleveIdentifiantDesElevesSelectionnes");
        },
        [genre](LongSet& e) { ModifierLoginElevesDuTableau(e, genre); });
}

void ConfirmerMotDePasseAleatoireSelection() {
    SurSelectionEleves(
        [](uint32_t n) {
            return TraduireCle("TvlEleveVoulezVousRemplacer") + " " +
                   (n == 1 ? TraduireCle("TvlEleveMDPEleveSelectionne")
                           : TraduireCle("TvlEleveLesMotsDePasseDes") + " " + std::to_string(n) + " " + TraduireCle("TvlElevesSelectionnes"));
        },
        [](LongSet& e) { AffecterMotDePasseAleatoireElevesDuTableau(e); });
}

void ConfirmerLoginENTSelection() {
    SurSelectionEleves(
        [](uint32_t n) {
            return TraduireCle(n == 1 ? "TvlEleveIdentifiantENTDeLEleveSelectionne" : "TvlEleveIdentifiantENTDesElevesSelectionnes");
        },
        [](LongSet& e) { ModifierLoginENTElevesDuTableau(e); });
}

void ElevesCouperPrenomsSelection() {
    if (!T_CreationEleve()) return;
    TPositionSauvee position(T_CreationEleve());
    for (uint32_t eleve : PersonnesDonnees.SelectionEleves()) {
        if (!StockageAllerAuRecord(T_CreationEleve(), eleve)) continue;
        const std::string prenom = E_CreationEleve().Prenom.Texte();
        const size_t blanc = prenom.find(' ');
        // A first word of a single letter is left whole: "J Paul" has its blank at 1 and is
        // skipped, while "Jean Paul" has it at 4 and becomes "Jean".
        if (blanc == std::string::npos || blanc < 2) continue;
        Eleve image = E_CreationEleve();
        image.Prenom.Affecter(prenom.substr(0, blanc));
        // The shorter first name may meet a homonym in the history, so the write takes the path
        // that can replace him.
        ModifierEleve(image, true);
    }
    FichierBaseDonnees.MarquerBaseModifiee();
    PersonnesDonnees.ActualiserListeEleves();
}

void ElevesSeparerPrenomsSelection() {
    if (!T_CreationEleve()) return;
    const std::vector<uint32_t> eleves = PersonnesDonnees.SelectionEleves();
    if (eleves.empty()) return;
    TPositionSauvee position(T_CreationEleve());
    ControlesDonnees.Attente.Montrer(TraduireCle("TvlConstTraitementEnCours"), eleves.size());
    for (uint32_t eleve : eleves) {
        // Counted down before the record is looked for, so that a pupil who is skipped still moves
        // the wait display on.
        ControlesDonnees.Attente.Decompter();
        if (!StockageAllerAuRecord(T_CreationEleve(), eleve)) continue;
        std::string premier, second, reste;
        DecouperPrenoms(E_CreationEleve().Prenom.Texte(), premier, second, reste);
        ModifierPrenomEleve(premier);
        ModifierChampEleve(ChampEleve::Prenom2, second);
        ModifierChampEleve(ChampEleve::Prenom3, reste);
    }
    ControlesDonnees.Attente.Cacher();
}

void InitialiserCreationEleve() {}

namespace {
// the pupils' tag, known before their unit starts: a subscriber may come first
constexpr const char* kTagEleves = ".ELE";
} // namespace

void FinaliserCreationEleve() {
    PersonnesDonnees = {};
}

void AbonnerSuppressionEleve(std::string abonne, CascadeEleve etape, std::function<void(uint32_t)> action) {
    // The step's number is the rank under which the action is filed, and
    // ExecuterEtapeSuppressionEleve asks for the same rank. The order of CascadeEleve therefore
    // sets when a subscriber runs.
    EvenementsDe(kTagEleves).AbonnerAvantSuppression(std::move(abonne), std::move(action), static_cast<int>(etape));
}

void AbonnerCompteEleve(std::string abonne, DonneeEleve genre, std::function<uint32_t(uint32_t, double, double)> compter) {
    // One counter is looked up per kind. It receives the pupil's number and the first and last
    // day, and its result takes the place of the table test in CompterCreationEleve.
    EvenementsDe(kTagEleves).AbonnerCompte(std::move(abonne), static_cast<int>(genre), std::move(compter));
}

void ExecuterEtapeSuppressionEleve(CascadeEleve etape, uint32_t eleve) {
    const EvenementsTable* e = EvenementsEnregistrements.Trouver(kTagEleves);
    // Nobody has subscribed to the pupils' events: the step has nothing more to do.
    if (!e) return;
    // A subscriber may subscribe in turn: the step as it stood is run, each with the pupil current.
    for (const AbonnementRang& a : e->AvantSuppressionDeRang(static_cast<int>(etape))) {
        if (!a.Action) continue;
        // Optional because a position can be saved only on an open table; the action runs in
        // either case. It is declared inside the loop so that each action's moves are undone
        // before the next one.
        std::optional<TPositionSauvee> position;
        if (T_CreationEleve()) {
            position.emplace(T_CreationEleve());
            StockageAllerAuRecord(T_CreationEleve(), eleve);
        }
        a.Action(eleve);
    }
}

std::function<uint32_t(uint32_t, double, double)> CompteurEleve(DonneeEleve genre) {
    const EvenementsTable* e = EvenementsEnregistrements.Trouver(kTagEleves);
    const EvenementsTable::AbonnementCompte* c = e ? e->CompteDe(static_cast<int>(genre)) : nullptr;
    // An empty function tells CompterCreationEleve that the kind has no counter.
    return c ? c->Compter : nullptr;
}

} // namespace tvl
