// The readers of the older administrative database's tables that describe the establishment and
// its teaching structure: establishment, subjects, agents and teachers, classes, MEF, groups and
// services. Each record either finds what the base holds, creates it, or is left out with its
// reason in the end report; a value equal to the stored one is not written again, so that the same
// folder imported twice changes nothing.
#include "imports/administratif/GepStructures.h"

#include <algorithm>

#include "imports/administratif/TvlGep.h"
#include "objectdb/Traduction.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/EcnDonnee.h"
#include "tables/LignesImportLues.h"
#include "tables/NumerosTables.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlMEF.h"
#include "tables/structure/TvlRelationGroupeClasse.h"
#include "tables/structure/TvlRelationsMef.h"

namespace tvl {

namespace {

// Turns the records of the older database's files into the base's establishment, subjects,
// teachers, classes, MEF, groups, links and services, one record per reader call. The readers,
// registered by name at the end, share staged import tables and the state behind EtatGep, through
// which a later file finds what an earlier one gave. Teachers are made late: their reader only
// puts them in a waiting list, the first class, service or staff record that needs one creates it,
// and a closing step settles the rest. So functions must be read before agents, agents and
// subjects before services, and classes, MEF and groups before whatever links them.
constexpr const char* kGenreMatieresGep = "GepGenreMatieres";
constexpr const char* kGenreProfesseursGep = "GepGenreProfesseurs";
constexpr const char* kGenreClassesGep = "GepGenreClasses";
constexpr const char* kGenreMefsGep = "GepGenreMefs";
constexpr const char* kGenreGroupesGep = "GepGenreGroupes";
constexpr const char* kGenreServicesGep = "GepGenreServices";
constexpr const char* kGenreLiensGep = "GepGenreLiens";

// True when either pupil choice is set, alone or with others; the establishment reader then
// records the code but leaves the base's establishment data alone.
bool ImportDElevesGep() { return (ChoixImportGep() & (kGepNouveauxEleves | kGepMAJEleves)) != 0; }

// A text shorter than n comes back whole and an empty one stays empty. Searches cut to the same
// lengths as creations, otherwise an overlong name would be created cut and never found again.
std::string Coupe(const std::string& s, size_t n) { return s.substr(0, n); }

// The first name is cut to 16 here although staged agents keep up to 30 characters, because
// teachers are created with 16. The number is read from the current teacher, which the search has
// just set.
uint32_t ProfesseurGepDeNom(const std::string& nom, const std::string& prenom) {
    if (!ProfesseursTrouverParNomPrenom(Coupe(nom, 30), Coupe(prenom, 16))) return 0;
    return NumeroProfesseurCourant();
}

// Declared ahead because looking up an agent may have to create its teacher.
uint32_t CreerProfesseurEnAttenteGep(const std::string& numind);

// An empty number never matches, even if a record without number was staged. On success the row
// found is also the current one of GepProfesseurs, which the caller relies on to modify it.
bool AgentGep(const std::string& numind, LigneGepProfesseur& agent) {
    if (numind.empty()) return false;
    LigneGepProfesseur cle{};
    cle.Numind.Affecter(Coupe(numind, 10));
    return ChercherLigneImport(GepProfesseurs, kIndexGepCle, cle, agent);
}

// The staged agent of that number marked used; its teacher's record number (0 when none).
uint32_t MarquerAgentGepUtilise(const std::string& numind, bool marquer) {
    LigneGepProfesseur agent{};
    if (!AgentGep(numind, agent)) return 0;
    // The write goes to the row AgentGep has just made current, so no other search in that table
    // may come between. Without marquer the flag stays as it is, but a waiting teacher is still
    // created below.
    if (marquer && !agent.Utilise) {
        agent.Utilise = 1;
        ModifierLigneImportCourante(GepProfesseurs, agent);
    }
    // The base is searched first, so an agent whose teacher exists creates nothing. An agent
    // staged with a function other than teaching never waits, and gives 0 unless the base has a
    // teacher of that name.
    if (const uint32_t n = ProfesseurGepDeNom(agent.Nom.Texte(), agent.Prenom.Texte())) return n;
    return CreerProfesseurEnAttenteGep(agent.Numind.Texte());
}

// False means that no function is staged for the number, and fonction is then left untouched. The
// callers treat such an agent as a teacher.
bool FonctionAgentGep(const std::string& numind, std::string& fonction) {
    LigneGepFonctionAgent cle{}, f{};
    cle.Numind.Affecter(Coupe(numind, 10));
    if (!ChercherLigneImport(GepFonctionsAgents, kIndexGepCle, cle, f)) return false;
    fonction = f.Fonction.Texte();
    return true;
}

// Reads through the classes until the name matches; 0 for an empty name or no match. The 30
// characters are those LireClassesGep creates with.
uint32_t ClasseGepDeNom(const std::string& nom) {
    if (nom.empty()) return 0;
    return ChercherDansUnite(UniteClasses(), [&] { return ClasseCourante().Nom.Texte() == Coupe(nom, 30); });
}

// Goes from name to identifier, then from identifier to record number, since links and services
// are built here with record numbers.
uint32_t GroupeGepDeNom(const std::string& nom) {
    if (nom.empty()) return 0;
    const uint32_t ident = GroupeIdentParNom(Coupe(nom, 16));
    return ident ? GroupeNumeroParIdent(ident) : 0;
}

// Both codes must match. Empty codes are not refused: they match a MEF whose two codes are empty
// as well.
uint32_t MefGepDeCodes(const std::string& formation, const std::string& specialite) {
    return ChercherDansUnite(UniteMefs(), [&] {
        return MefCourant().CodeFormation.Texte() == Coupe(formation, 6) && MefCourant().CodeSpecialite.Texte() == Coupe(specialite, 6);
    });
}

// The civility of the file's code by the base's label (the default civilities' texts), 0 for none.
uint32_t CiviliteGep(const std::string& code) {
    // A code outside these three gives 0, as does a label the base does not have.
    const char* cle = code == "M." ? "TvlCiviliteMonsieur" : code == "ML" ? "TvlCiviliteMelle" : code == "MM" ? "TvlCiviliteMme" : nullptr;
    if (!cle) return 0;
    const std::string libelle = TraduireCle(cle);
    if (!CivilitesTrouverParLibelle(Coupe(libelle, 20))) return 0;
    return NumeroCourant(UniteCivilites());
}

std::string AdresseGep(const FichierDBase& f) {
    std::string ligne;
    // A number of "0000" counts as no number: "0000", "" and "RUE HAUTE" give "RUE HAUTE", while
    // "0012", "B" and "RUE HAUTE" give "0012 B RUE HAUTE", leading zeros kept.
    const std::string numero = ChampGep(f, "AIADNO");
    for (const std::string& morceau : {numero == "0000" ? std::string() : numero, ChampGep(f, "AIADNV"), ChampGep(f, "AIADDV")})
        if (!morceau.empty()) ligne += morceau + " ";
    while (!ligne.empty() && ligne.back() == ' ') ligne.pop_back();
    return ligne;
}

using DetailsProfesseurGep = EtatImportGep::ProfesseurEnAttente;

// Name and first name are cut as in the teacher search, so the teacher made from these details is
// found again. The civility stays the file's code until it is written, and the street line is cut
// only once joined.
DetailsProfesseurGep DetailsDeFichierGep(const FichierDBase& f) {
    DetailsProfesseurGep d;
    d.Nom = Coupe(ChampGep(f, "AINOMU"), 30);
    d.Prenom = Coupe(ChampGep(f, "AIPREN"), 16);
    d.Civilite = ChampGep(f, "AICIVI");
    d.Adresse1 = Coupe(AdresseGep(f), 32);
    d.Adresse2 = Coupe(ChampGep(f, "AIADCO"), 32);
    d.CodePostal = Coupe(ChampGep(f, "AIADCP"), 10);
    d.Ville = Coupe(ChampGep(f, "AIADBD"), 30);
    d.Telephone = Coupe(ChampGep(f, "AITELE"), 20);
    d.Numen = Coupe(ChampGep(f, "INDNNI"), 16);
    return d;
}

// The teacher's details, written only when they differ (the personal data in one change); True
// when something changed.
bool EcrireDetailsProfesseurGep(uint32_t professeur, const DetailsProfesseurGep& d) {
    bool change = false;
    // A code without a match gives 0, and that 0 replaces the civility stored. Likewise an empty
    // field of the file empties the one in the base.
    const uint32_t civilite = CiviliteGep(d.Civilite);
    uint32_t numeroInfos = 0;
    SurEnregistrement(UniteProfesseurs(), professeur, [&] {
        // The personal data sit in a record of their own, whose number can only be read while the
        // teacher is current.
        numeroInfos = ProfesseurCourant().InfosProfesseur;
        if (ProfesseurCourant().Civilite != civilite) change = ModifierCiviliteProfesseur(civilite) || change;
    });
    SurEnregistrement(UniteInfosProfesseurs(), numeroInfos, [&] {
        InfosProfesseur image = InfosProfesseurCourante();
        // The image starts as a copy of the stored record, so fields the file does not give keep
        // their values. The comparison comes after the assignments, on the texts as the fields
        // hold them.
        const InfosProfesseur avant = image;
        image.Adresse1.Affecter(d.Adresse1);
        image.Adresse2.Affecter(d.Adresse2);
        image.CodePostal.Affecter(d.CodePostal);
        image.Ville.Affecter(d.Ville);
        image.TelFixe.Affecter(d.Telephone);
        image.Numen.Affecter(d.Numen);
        const auto egaux = [](const auto& x, const auto& y) { return x.Texte() == y.Texte(); };
        if (egaux(image.Adresse1, avant.Adresse1) && egaux(image.Adresse2, avant.Adresse2) && egaux(image.CodePostal, avant.CodePostal) &&
            egaux(image.Ville, avant.Ville) && egaux(image.TelFixe, avant.TelFixe) && egaux(image.Numen, avant.Numen))
            return;
        // The call stands before the || on purpose: with change first, a civility already modified
        // would short-circuit it and the personal data would not be written.
        change = ModifierInfosProfesseur(image) || change;
    });
    return change;
}

// F_IND's agent staged (a second record of the same number stays out).
LigneGepProfesseur AgentDeFichierGep(const FichierDBase& f) {
    LigneGepProfesseur agent{};
    agent.Nom.Affecter(Coupe(ChampGep(f, "AINOMU"), 30));
    agent.Prenom.Affecter(Coupe(ChampGep(f, "AIPREN"), 30));
    agent.Numind.Affecter(Coupe(ChampGep(f, "NUMIND"), 10));
    return agent;
}

// The teacher of an agent waiting for its first use, made now with its details; 0 when none waits
// or the base refuses it.
uint32_t CreerProfesseurEnAttenteGep(const std::string& numind) {
    auto& attente = EtatGep().ProfesseursEnAttente;
    // The key is cut to 10 like the staged number, so a longer number from another file still
    // reaches its agent.
    const auto it = attente.find(Coupe(numind, 10));
    if (it == attente.end()) return 0;
    // Copied before the erase, which destroys the entry. As the entry goes before the creation is
    // tried, a refused teacher is reported once and later uses of the agent simply give 0.
    const DetailsProfesseurGep d = it->second;
    attente.erase(it);
    // Two waiting agents may bear the same name, since only the base is searched when they are put
    // aside. The first one used creates the teacher, and the second finds it here.
    if (const uint32_t n = ProfesseurGepDeNom(d.Nom, d.Prenom)) return n;
    if (!CreerProfesseur(d.Nom, d.Prenom)) {
        EcarterGep(kGenreProfesseursGep, FormaterTexte(TraduireCle("GepRaisonCreationRefusee_S"), {d.Nom + " " + d.Prenom}));
        return 0;
    }
    // Read straight after the creation, while the new teacher is still the current one.
    const uint32_t n = NumeroProfesseurCourant();
    EtatGep().ProfesseursCrees.insert(n);
    EcrireDetailsProfesseurGep(n, d);
    CompterGep(kGenreProfesseursGep, &BilanImportGep::Compte::Crees);
    return n;
}

// The agent's teacher to be made: waits for its first use (its details kept).
bool GepCompleterProfesseur(const FichierDBase& f, const LigneGepProfesseur& agent) {
    const DetailsProfesseurGep d = DetailsDeFichierGep(f);
    if (ProfesseurGepDeNom(d.Nom, d.Prenom)) {
        // a second agent of the same name: the teacher is not created twice
        CompterGep(kGenreProfesseursGep, &BilanImportGep::Compte::Trouves);
        return false;
    }
    // An agent without number can wait here under an empty key in a new-teacher import. No lookup
    // by number reaches it, so only the end of the files settles it.
    EtatGep().ProfesseursEnAttente[agent.Numind.Texte()] = d;
    return true;
}

// The end of the files: the teachers never needed are made when they are to be kept, else said.
void TerminerProfesseursGep(bool garder) {
    // The numbers are copied first because each creation erases its entry from the map, which
    // would invalidate an iterator walking it.
    std::vector<std::string> numeros;
    for (const auto& [numind, d] : EtatGep().ProfesseursEnAttente) numeros.push_back(numind);
    for (const std::string& numind : numeros) {
        if (garder) {
            CreerProfesseurEnAttenteGep(numind);
            continue;
        }
        const DetailsProfesseurGep d = EtatGep().ProfesseursEnAttente[numind];
        CompterGep(kGenreProfesseursGep, &BilanImportGep::Compte::Ecartes);
        // The report line is added directly, with its file name given, because this step runs
        // after the records and has none at hand.
        EtatGep().Bilan.Details.push_back({FormaterTexte(TraduireCle("GepProfesseurNonCree_SS"), {d.Nom, d.Prenom}), "F_IND.DBF"});
    }
    EtatGep().ProfesseursEnAttente.clear();
}

bool LireEtablissementGep(const FichierDBase& f) {
    const std::string code = Coupe(ChampGep(f, "UAARNE"), 8);
    // Kept before the choice is tested, so the establishment code is known in a pupil import too.
    EtatGep().CodeEtablissement = code;
    if (ImportDElevesGep()) return true;
    EtablissementExtraitPersonnel e;
    e.Nom = ChampGep(f, "UAADNC");
    e.Numero = code;
    e.Adresse = ChampGep(f, "UAAADR");
    e.CodePostal = Coupe(ChampGep(f, "UAACPL"), 10);
    e.Ville = Coupe(ChampGep(f, "UAALDS"), 30);
    e.TelSecretariat = Coupe(ChampGep(f, "UAATEL"), 20);
    e.Academie = Coupe(ChampGep(f, "UAALACA"), 30);
    AdministrationDonnees.EcrireEtablissementExtraitPersonnel(e);
    return true;
}

bool LireMatieresGep(const FichierDBase& f) {
    LigneGepMatiere m{};
    const std::string code = Coupe(ChampGep(f, "MATIMN"), 16), libelle = Coupe(ChampGep(f, "MATILC"), 30);
    m.Code.Affecter(code);
    m.Libelle.Affecter(libelle);
    // A subject is staged even when the base already has it, because services find their subject
    // by its code in this table. A refused row is reported as a duplicate and goes no further.
    if (!AjouterLigneImport(GepMatieres, m)) {
        EcarterGep(kGenreMatieresGep, FormaterTexte(TraduireCle("GepRaisonDoublon_S"), {code}));
        return false;
    }
    // Label and code are searched together, so a known code under another label does not count as
    // found.
    if (MatieresChercherParLibelleEtCode(libelle, code)) {
        CompterGep(kGenreMatieresGep, &BilanImportGep::Compte::Trouves);
        return false;
    }
    if (CreerMatiere(libelle, code, 0, 0xFFFF, true)) CompterGep(kGenreMatieresGep, &BilanImportGep::Compte::Crees);
    else EcarterGep(kGenreMatieresGep, FormaterTexte(TraduireCle("GepRaisonCreationRefusee_S"), {code}));
    return false;
}

bool LireFonctionsAgentsGep(const FichierDBase& f) {
    const std::string numind = Coupe(ChampGep(f, "NUMIND"), 10), fonction = Coupe(ChampGep(f, "FONCCO"), 3);
    // A record without number is dropped unless its function is teaching.
    if (numind.empty() && fonction != "ENS") return false;
    LigneGepFonctionAgent l{};
    l.Numind.Affecter(numind);
    l.Fonction.Affecter(fonction);
    if (AjouterLigneImport(GepFonctionsAgents, l)) return false;
    // an agent listed with several functions teaches as soon as one of them is teaching
    LigneGepFonctionAgent deja{};
    // The search makes the stored row current so that it can be replaced. For one number, "DIR"
    // then "ENS" ends as "ENS", and "ENS" then "DIR" stays "ENS": the order of the records does
    // not matter.
    if (fonction == "ENS" && ChercherLigneImport(GepFonctionsAgents, kIndexGepCle, l, deja) && deja.Fonction.Texte() != "ENS")
        ModifierLigneImportCourante(GepFonctionsAgents, l);
    return false;
}

bool LireProfesseursGep(const FichierDBase& f) {
    const LigneGepProfesseur agent = AgentDeFichierGep(f);
    const std::string numind = agent.Numind.Texte();
    // A construction needs the number, since classes and services name their teachers by it. The
    // search by name in the base is left to GepCompleterProfesseur in that case.
    if (ChoixImportGep() & kGepConstruction) {
        if (numind.empty()) {
            EcarterGep(kGenreProfesseursGep, TraduireCle("GepRaisonSansNumero"));
            return false;
        }
    } else if (ProfesseurGepDeNom(agent.Nom.Texte(), agent.Prenom.Texte())) {
        // a new-teacher import leaves the teachers it finds as they are, and out of its agents
        CompterGep(kGenreProfesseursGep, &BilanImportGep::Compte::Trouves);
        return false;
    }
    // Staged before the function is looked at, so agents who do not teach are known by their
    // number too and can be marked as used.
    if (!AjouterLigneImport(GepProfesseurs, agent)) {
        EcarterGep(kGenreProfesseursGep, FormaterTexte(TraduireCle("GepRaisonDoublon_S"), {numind}));
        return false;
    }
    std::string fonction;
    // Only a known function other than "ENS" stops here; an agent absent from the functions is put
    // aside as a teacher. The functions must therefore have been read already.
    if (FonctionAgentGep(numind, fonction) && fonction != "ENS") return false;
    GepCompleterProfesseur(f, agent);
    return false;
}

bool MettreAJourProfesseursGep(const FichierDBase& f) {
    const LigneGepProfesseur agent = AgentDeFichierGep(f);
    const std::string numind = agent.Numind.Texte();
    // The result is ignored: a repeated number is not staged twice, but its details are still
    // applied below.
    AjouterLigneImport(GepProfesseurs, agent);
    if (numind.empty()) return false;
    std::string fonction;
    if (FonctionAgentGep(numind, fonction) && fonction != "ENS") return false;
    const uint32_t n = ProfesseurGepDeNom(agent.Nom.Texte(), agent.Prenom.Texte());
    // An update creates no teacher; a name the base does not know is reported and left out.
    if (!n) {
        EcarterGep(kGenreProfesseursGep, FormaterTexte(TraduireCle("GepRaisonProfesseurInconnu_S"),
                                                       {agent.Nom.Texte() + " " + agent.Prenom.Texte()}));
        return false;
    }
    if (EcrireDetailsProfesseurGep(n, DetailsDeFichierGep(f))) CompterGep(kGenreProfesseursGep, &BilanImportGep::Compte::MisAJour);
    else CompterGep(kGenreProfesseursGep, &BilanImportGep::Compte::Trouves);
    return false;
}

bool LirePersonnelGep(const FichierDBase& f) {
    const std::string numind = ChampGep(f, "NUMIND");
    // The returned number is not needed: the call is made for its effects, marking the agent and
    // creating its teacher if one was waiting.
    if (!numind.empty()) MarquerAgentGepUtilise(numind, true);
    return false;
}

void DefinirProfPrincipalGep(uint32_t classe, uint32_t professeur) {
    SurEnregistrement(UniteClasses(), classe, [&] {
        // Skips the write only when this teacher is already the sole head teacher. With 12 and 7
        // stored, setting 12 still writes, and leaves 12 and 0.
        if (ClasseCourante().ProfPrincipal == professeur && ClasseCourante().ProfPrincipal2 == 0) return;
        ModifierProfsPrincipauxClasse(professeur, 0);
    });
}

bool LireClassesGep(const FichierDBase& f) {
    const std::string code = Coupe(ChampGep(f, "DIVCOD"), 30);
    LigneGepDivision d{};
    d.Code.Affecter(code);
    // Each division is staged before any test, including those the base already has.
    AjouterLigneImport(GepDivisions, d);
    if (code.empty()) {
        EcarterGep(kGenreClassesGep, TraduireCle("GepRaisonSansCode"));
        return false;
    }
    if (ClasseGepDeNom(code)) {
        // an existing class is not created again and keeps its head teacher
        CompterGep(kGenreClassesGep, &BilanImportGep::Compte::Trouves);
        return false;
    }
    if (!CreerClasse(code)) {
        EcarterGep(kGenreClassesGep, FormaterTexte(TraduireCle("GepRaisonCreationRefusee_S"), {code}));
        return false;
    }
    // The class's number is kept before the agent is looked up, since that lookup may create a
    // teacher.
    const uint32_t classe = NumeroCourant(UniteClasses());
    CompterGep(kGenreClassesGep, &BilanImportGep::Compte::Crees);
    if (const uint32_t professeur = MarquerAgentGepUtilise(ChampGep(f, "NUMIND"), true)) DefinirProfPrincipalGep(classe, professeur);
    return false;
}

bool LireProfesseursPrincipauxGep(const FichierDBase& f) {
    const uint32_t classe = ClasseGepDeNom(ChampGep(f, "DIVCOD"));
    if (!classe) return false;
    // The agent is not marked as used, though a waiting teacher is still created. Unlike the class
    // reader, this one also replaces the head teachers of classes already in the base, the last
    // record for a class winning.
    if (const uint32_t professeur = MarquerAgentGepUtilise(ChampGep(f, "NUMIND"), false)) DefinirProfPrincipalGep(classe, professeur);
    return false;
}

bool LireMefsGep(const FichierDBase& f) {
    const std::string formation = Coupe(ChampGep(f, "MEFLCF"), 6), specialite = Coupe(ChampGep(f, "MEFLCM"), 6);
    const std::string libelle = Coupe(ChampGep(f, "MEFLLF"), 40);
    // Only a record with both codes and the label empty is skipped silently. One with a label
    // alone goes on, with empty codes.
    if (formation.empty() && specialite.empty() && libelle.empty()) return false;
    // Found by its codes alone; a different label in the file does not change the stored one.
    if (MefGepDeCodes(formation, specialite)) {
        CompterGep(kGenreMefsGep, &BilanImportGep::Compte::Trouves);
        return false;
    }
    if (CreerMef(formation, specialite, libelle)) CompterGep(kGenreMefsGep, &BilanImportGep::Compte::Crees);
    else EcarterGep(kGenreMefsGep, FormaterTexte(TraduireCle("GepRaisonCreationRefusee_S"), {formation + " " + specialite}));
    return false;
}

bool LireLiensClassesMefsGep(const FichierDBase& f) {
    const std::string division = ChampGep(f, "DIVCOD");
    const uint32_t classe = ClasseGepDeNom(division);
    const uint32_t mef = MefGepDeCodes(ChampGep(f, "MEFLCF"), ChampGep(f, "MEFLCM"));
    // Both ends must already be in the base: a missing class or MEF is reported, not created.
    if (!classe || !mef) {
        EcarterGep(kGenreLiensGep, FormaterTexte(TraduireCle("GepRaisonLienIncomplet_S"), {division}));
        return false;
    }
    // The relations are searched first, so that a pair repeated in the file or already stored is
    // not linked twice.
    const bool existe = ChercherDansUnite(UniteRelationsClasseMef(), [&] {
        return RelationClasseMefCourante().Classe == classe && RelationClasseMefCourante().Mef == mef;
    }) != 0;
    if (!existe) CreerRelationClasseMef(classe, mef);
    return false;
}

bool LireGroupesGep(const FichierDBase& f) {
    const std::string code = Coupe(ChampGep(f, "GROCOD"), 16);
    LigneGepGroupe g{};
    g.Code.Affecter(code);
    AjouterLigneImport(GepGroupes, g);
    // A group without code is passed over without a line in the report, unlike a class.
    if (code.empty()) return false;
    if (GroupeGepDeNom(code)) {
        CompterGep(kGenreGroupesGep, &BilanImportGep::Compte::Trouves);
        return false;
    }
    if (GroupesCreer(code)) CompterGep(kGenreGroupesGep, &BilanImportGep::Compte::Crees);
    else EcarterGep(kGenreGroupesGep, FormaterTexte(TraduireCle("GepRaisonCreationRefusee_S"), {code}));
    return false;
}

bool LireLiensGroupesClassesGep(const FichierDBase& f) {
    const std::string code = ChampGep(f, "GROCOD"), division = ChampGep(f, "DIVCOD");
    const uint32_t groupe = GroupeGepDeNom(code), classe = ClasseGepDeNom(division);
    if (!groupe || !classe) {
        EcarterGep(kGenreLiensGep, FormaterTexte(TraduireCle("GepRaisonLienIncomplet_S"), {code + " / " + division}));
        return false;
    }
    const bool existe = ChercherDansUnite(UniteRelationsGroupeClasse(), [&] {
        // In the relation, A is the group and B the class, while the creation below takes the
        // class first.
        return RelationGroupeClasseCourante().A == groupe && RelationGroupeClasseCourante().B == classe;
    }) != 0;
    if (!existe) CreerRelationGroupeClasse(classe, groupe);
    return false;
}

bool LireServicesGep(const FichierDBase& f) {
    Service r;
    ServicesInitialiserEnregistrement(r);
    ServiceInitialiserParDefaut(r);
    const std::string code = ChampGep(f, "MATIMN"), structure = ChampGep(f, "ELSTCO");
    // Reports the service under its subject and structure codes and returns false, so each refusal
    // below is a single return.
    const auto ecarter = [&](const char* cle) {
        EcarterGep(kGenreServicesGep, FormaterTexte(TraduireCle(cle), {code + " / " + structure}));
        return false;
    };
    LigneGepMatiere cle{}, m{};
    cle.Code.Affecter(Coupe(code, 16));
    // The file gives only the subject's code, while the base is searched by label and code, so the
    // label comes from the staged row.
    if (code.empty() || !ChercherLigneImport(GepMatieres, kIndexGepCle, cle, m)) return ecarter("GepRaisonServiceSansMatiere_S");
    if (!MatieresChercherParLibelleEtCode(m.Libelle.Texte(), m.Code.Texte())) return ecarter("GepRaisonServiceSansMatiere_S");
    // Must follow the subject search at once, as it reads the subject that search made current.
    r.Matiere = NumeroCourant(UniteMatieres());
    // This marks the agent and may create its teacher even if the service is then left out for an
    // unknown structure.
    const uint32_t professeur = MarquerAgentGepUtilise(ChampGep(f, "NUMIND"), true);
    if (!professeur) return ecarter("GepRaisonServiceSansProfesseur_S");
    r.Professeur = professeur;
    // "D" designates a class; every other type is looked up as a group. Only one of the two fields
    // is filled, the other keeping its initial value.
    const bool classe = ChampGep(f, "ELSTTY") == "D";
    const uint32_t n = classe ? ClasseGepDeNom(structure) : GroupeGepDeNom(structure);
    if (!n) return ecarter("GepRaisonServiceSansStructure_S");
    (classe ? r.Classe : r.Groupe) = n;
    if (ServicesTrouver(true, r.Matiere, r.Classe, r.Groupe, r.Professeur)) {
        CompterGep(kGenreServicesGep, &BilanImportGep::Compte::Trouves);
        return false;
    }
    if (!ServicesCreer(r, nullptr, false)) return ecarter("GepRaisonServiceRefuse_S");
    CompterGep(kGenreServicesGep, &BilanImportGep::Compte::Crees);
    if (classe) {
        // a class's service is its own attachment
        Service cree = ServiceCourant();
        // The identifier is only known once the service exists, hence this second write, skipped
        // when the attachment is already right. Services of groups are left as created.
        if (cree.Rattachement != cree.Ident) {
            cree.Rattachement = cree.Ident;
            ModifierService(cree);
        }
    }
    return false;
}

} // namespace

// For the other readers: marks the agent as used and creates its teacher if it was still waiting;
// 0 when the number is empty or leads to no teacher.
uint32_t GepProfesseurDAgent(const std::string& numind) { return numind.empty() ? 0 : MarquerAgentGepUtilise(numind, true); }

uint32_t GepClasseDeNom(const std::string& nom) { return ClasseGepDeNom(nom); }

uint32_t GepGroupeDeNom(const std::string& nom) { return GroupeGepDeNom(nom); }

// On success the subject found is the current one of its unit, which is how a caller gets its
// number.
bool GepChercherMatiere(const std::string& code) {
    std::string c = code;
    while (!c.empty() && c.back() == ' ') c.pop_back();
    while (!c.empty() && c.front() == ' ') c.erase(c.begin());
    if (c.empty()) return false;
    LigneGepMatiere cle{}, m{};
    cle.Code.Affecter(Coupe(c, 16));
    if (!ChercherLigneImport(GepMatieres, kIndexGepCle, cle, m)) {
        // The full code is tried first, so a code that really ends in "O" keeps its own subject.
        // Otherwise one final "O" is removed: "0201 O" becomes "0201", and "O" alone ends empty
        // and is refused.
        if (c.back() != 'O') return false;
        c.pop_back();
        while (!c.empty() && c.back() == ' ') c.pop_back();
        cle.Code.Affecter(Coupe(c, 16));
        if (c.empty() || !ChercherLigneImport(GepMatieres, kIndexGepCle, cle, m)) return false;
    }
    return MatieresChercherParLibelleEtCode(m.Libelle.Texte(), m.Code.Texte());
}

void InitialiserGepStructures() {
    EnregistrerLecteurGep("GepLireEtablissement", LireEtablissementGep);
    EnregistrerLecteurGep("GepLireMatieres", LireMatieresGep);
    EnregistrerLecteurGep("GepLireFonctionsAgents", LireFonctionsAgentsGep);
    EnregistrerLecteurGep("GepLireProfesseurs", LireProfesseursGep);
    EnregistrerLecteurGep("GepMettreAJourProfesseurs", MettreAJourProfesseursGep);
    EnregistrerLecteurGep("GepLirePersonnel", LirePersonnelGep);
    EnregistrerLecteurGep("GepLireClasses", LireClassesGep);
    EnregistrerLecteurGep("GepLireProfesseursPrincipaux", LireProfesseursPrincipauxGep);
    EnregistrerLecteurGep("GepLireMefs", LireMefsGep);
    EnregistrerLecteurGep("GepLireLiensClassesMefs", LireLiensClassesMefsGep);
    EnregistrerLecteurGep("GepLireGroupes", LireGroupesGep);
    EnregistrerLecteurGep("GepLireLiensGroupesClasses", LireLiensGroupesClassesGep);
    EnregistrerLecteurGep("GepLireServices", LireServicesGep);
    // The closing step is not a record reader, so it is set as a function among the steps instead
    // of being registered by name.
    EtapesGep().TerminerProfesseurs = TerminerProfesseursGep;
}

// Replaced by a function that does nothing, so the step can still be called afterwards without
// effect. The registered readers are not touched here.
void FinaliserGepStructures() { EtapesGep().TerminerProfesseurs = [](bool) {}; }

} // namespace tvl
