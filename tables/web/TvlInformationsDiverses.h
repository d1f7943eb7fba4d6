#pragma once
// The information items that the school publishes on its web space, their links to groups (their
// links to classes are tables/web/TvlRelationsInternet's), the named answer lists of their
// questions and the answers of the pupils, one per pupil and item. One unit for the four tables:
// an item's deletion takes its answers and an answer names its item.
//
// What goes with a record, each in the deleting bracket: an item takes its class links (each first
// deleting the answers its pupils gave while in that class), its group links (the same for the
// group), its body and its remaining answers; a group takes its links and its pupils' answers to
// those items; a pupil his answers. Answers read from the per-table file, which the web server
// outside the program writes, are checked one by one: a record naming no item or pupil of the base,
// a choice outside its item's list or a text chain that is missing or too long is left out of the
// table with a trace line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"
#include "tables/web/TvlRelationsInternet.h"

namespace tvl {

// Answer kinds.
constexpr uint8_t kReponseAucune = 0, kReponseTextuelle = 1, kReponseOuiNon = 2, kReponseListe = 3;

struct InformationDiverse {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t NumeroCategorie; // record number of the news category, 0 none
    uint32_t NumeroEnumere;   // record number of the answer list, 0 none
    ShortString<254> Titre;
    ShortString<254> TitreQuestion;
    ShortString<150> Signataire;
    uint8_t GenreReponse;
    double DateCreation;
    double DateDePublicationDebut;
    double DateDePublicationFin;
    uint8_t InfoPubliee;
    uint32_t CorpsMessage; // first piece of the body's text chain, 0 none
    int32_t TailleReponse;
};
static_assert(offsetof(InformationDiverse, Titre) == 16 && offsetof(InformationDiverse, GenreReponse) == 677 &&
              offsetof(InformationDiverse, DateCreation) == 680 && offsetof(InformationDiverse, InfoPubliee) == 704 &&
              offsetof(InformationDiverse, CorpsMessage) == 708 && sizeof(InformationDiverse) == 720);

struct Enumere {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<20> Nom;
    uint8_t ChoixMultiple;
    uint8_t Remplissage[2];
};
static_assert(offsetof(Enumere, Nom) == 8 && offsetof(Enumere, ChoixMultiple) == 29 && sizeof(Enumere) == 32);

struct ReponseQuestionnaire {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t InfoDiverse; // record number of the item, 0 none
    uint32_t Eleve;       // record number of the pupil, 0 none
    double DateReponse;
    uint8_t ReponseEnumere[7]; // bit n of byte n div 8: option n, 0 to 55
    uint8_t Remplissage;
    uint32_t ReponseTextuelle; // first piece of the text answer's chain, 0 none
    uint8_t ReponseSurInternet;
    uint8_t Fin[3];
};
static_assert(offsetof(ReponseQuestionnaire, DateReponse) == 16 && offsetof(ReponseQuestionnaire, ReponseEnumere) == 24 &&
              offsetof(ReponseQuestionnaire, ReponseTextuelle) == 32 && offsetof(ReponseQuestionnaire, ReponseSurInternet) == 36 &&
              sizeof(ReponseQuestionnaire) == 40);

constexpr uint32_t CM_CREER_INTERNETINFOSDIVERSES = 0x80770100;
constexpr uint32_t CM_MODIFIER_NUMEROENUMERE_INTERNETINFOSDIVERSES = 0x80770201;
constexpr uint32_t CM_MODIFIER_TITRE_INTERNETINFOSDIVERSES = 0x80770203;
constexpr uint32_t CM_MODIFIER_TITREQUESTION_INTERNETINFOSDIVERSES = 0x80770204;
constexpr uint32_t CM_MODIFIER_SIGNATAIRE_INTERNETINFOSDIVERSES = 0x80770205;
constexpr uint32_t CM_MODIFIER_GENREREPONSE_INTERNETINFOSDIVERSES = 0x80770206;
constexpr uint32_t CM_MODIFIER_DATEDEPUBLICATIONDEBUT_INTERNETINFOSDIVERSES = 0x80770208;
constexpr uint32_t CM_MODIFIER_DATEDEPUBLICATIONFIN_INTERNETINFOSDIVERSES = 0x80770209;
constexpr uint32_t CM_MODIFIER_INFOPUBLIEE_INTERNETINFOSDIVERSES = 0x8077020A;
constexpr uint32_t CM_MODIFIER_TAILLEREPONSE_INTERNETINFOSDIVERSES = 0x8077020C;
constexpr uint32_t CM_MODIFIER_NUMEROCATEGORIE_INTERNETACTUALITE = 0x8077020D;
constexpr uint32_t CM_SUPPRIMER_INTERNETINFOSDIVERSES = 0x80770300;
constexpr uint32_t CM_CREER_RELATION_GROUPES_INTERNETINFOSDIVERSES = 0x80790100;
constexpr uint32_t CM_CREER_RELATION_GROUPES_INTERNETINFOSDIVERSES_DU_TABLEAU = 0x80790101;
constexpr uint32_t CM_SUPPRIMER_RELATION_GROUPES_INTERNETINFOSDIVERSES = 0x80790300;
constexpr uint32_t CM_SUPPRIMER_RELATION_GROUPES_INTERNETINFOSDIVERSES_DU_TABLEAU = 0x80790301;
constexpr uint32_t CM_CREER_INTERNETENUMERE = 0x80740100;
constexpr uint32_t CM_MODIFIER_NOM_INTERNETENUMERE = 0x80740201;
constexpr uint32_t CM_MODIFIER_CHOIXMULTIPLE_INTERNETENUMERE = 0x80740202;
constexpr uint32_t CM_SUPPRIMER_INTERNETENUMERE = 0x80740300;
constexpr uint32_t CM_CREER_INTERNETREPONSEQUEST = 0x80760100;
constexpr uint32_t CM_MODIFIER_REPONSEENUMERE_INTERNETREPONSEQUEST = 0x80760204;
constexpr uint32_t CM_SUPPRIMER_INTERNETREPONSEQUEST = 0x80760300;
constexpr uint32_t CM_SUPPRIMER_INTERNETREPONSEQUEST_DU_TABLEAU = 0x80760301;

TVL_DECLARER_UNITE(InformationDiverse, InformationsDiverses, InformationDiverseCourante)
TVL_DECLARER_UNITE(Enumere, Enumeres, EnumereCourant)
TVL_DECLARER_UNITE(ReponseQuestionnaire, ReponsesQuestionnaire, ReponseQuestionnaireCourante)

using RappelInformationsDiverses = bool (*)(void* donnees);

// Items. `categorie`, `enumere` and `corps` are record numbers; the strings are cut to their
// fields. False with nothing changed when the answer list does not exist (0 is none) or the title
// is taken, whatever the case of its letters.
bool InformationDiverseCreer(uint32_t categorie, uint32_t enumere, const std::string& titre, const std::string& titreQuestion,
                             const std::string& signataire, uint8_t genreReponse, double dateCreation, double dateDebut,
                             double dateFin, bool publiee, uint32_t corps, int32_t tailleReponse);
// The setters of the current item. A list or category that does not exist (0 is none) changes nothing.
bool InformationDiverseModifierEnumere(uint32_t enumere);
bool InformationDiverseModifierCategorie(uint32_t categorie);
bool InformationDiverseModifierTitre(const std::string& titre);
bool InformationDiverseModifierTitreQuestion(const std::string& titre);
bool InformationDiverseModifierSignataire(const std::string& signataire);
bool InformationDiverseModifierGenreReponse(uint8_t genre);
bool InformationDiverseModifierDateDebut(double date);
bool InformationDiverseModifierDateFin(double date);
bool InformationDiverseModifierPubliee(bool publiee);
bool InformationDiverseModifierTailleReponse(int32_t taille);
// The current item and everything hanging from it.
void InformationDiverseSupprimer();
// Every item in record order, each current, until the callback answers True; its last answer.
bool InformationsDiversesParcourir(RappelInformationsDiverses rappel, void* donnees);
// The items of the current answer list.
bool EnumereParcourirInformationsDiverses(RappelInformationsDiverses rappel, void* donnees);
uint32_t EnumereCompterInformationsDiverses();
void GenreReponseVersTexte(uint8_t genre, std::string& texte);
uint8_t TexteVersGenreReponse(const std::string& texte);

// Group links: the link's A is the item, its B the group.
TUniteRelations& UniteRelationsGroupeInfosDiverses();
bool RelationGroupeInfosDiversesCreer(uint32_t infoDiverse, uint32_t groupe);
// On return the set holds the groups actually linked.
void RelationsGroupeInfosDiversesCreerListe(LongSet& groupes, uint32_t infoDiverse);
void RelationGroupeInfosDiversesSupprimer();
// Deletes the listed links; the set is emptied.
void RelationsGroupeInfosDiversesSupprimerListe(LongSet& liens);
// The items of the current group (the group's cursor), each current; the groups of the current item.
bool GroupeParcourirInformationsDiverses(RappelInformationsDiverses rappel, void* donnees);
bool InformationDiverseParcourirGroupes(RappelInformationsDiverses rappel, void* donnees);
uint32_t InformationDiverseCompterGroupes();
// The link record of the item to the group, 0 when none.
uint32_t RelationGroupeInfoDiverseDe(uint32_t infoDiverse, uint32_t groupe);
// The classes and the groups an item is addressed to, as record numbers, in link order.
std::vector<uint32_t> ClassesDeInformationDiverse(uint32_t infoDiverse);
std::vector<uint32_t> GroupesDeInformationDiverse(uint32_t infoDiverse);

// Answer lists: names cut to 20 characters, unique whatever the case.
bool EnumereCreer(const std::string& nom, bool choixMultiple);
bool EnumereModifierNom(const std::string& nom);
bool EnumereModifierChoixMultiple(bool choixMultiple);
// The current list and its choices. The items naming it are left naming none, as the base file
// would read them.
void EnumereSupprimer();
void EnumereDonnerNom(uint32_t enumere, std::string& nom);
void EnumereDonnerGenre(uint32_t enumere, std::string& texte);

// Answers. `reponseEnumere` is 7 bytes, copied. False with nothing changed when the item, the pupil
// or the text does not exist (0 is none), or the pupil has answered the item already.
bool ReponseQuestionnaireCreer(uint32_t infoDiverse, uint32_t eleve, const uint8_t* reponseEnumere, double dateReponse,
                               uint32_t reponseTextuelle, bool reponseSurInternet);
bool ReponseQuestionnaireModifierChoix(const uint8_t* reponseEnumere);
// The current answer and its text.
void ReponseQuestionnaireSupprimer();
bool ReponseQuestionnaireSupprimerNumero(uint32_t reponse);
// Deletes the answers of the set under one command; the set is emptied.
void ReponsesQuestionnaireSupprimerListe(LongSet& reponses);
// The answers of the current class link (current group link) given while the pupil was in it.
void ReponsesQuestionnaireSupprimerPourRelationClasse();
void ReponsesQuestionnaireSupprimerPourRelationGroupe();
// The answers of the current item; of the current pupil.
bool InformationDiverseParcourirReponses(RappelInformationsDiverses rappel, void* donnees);
uint32_t InformationDiverseCompterReponses();
bool InformationDiverseAReponses();
bool EleveParcourirReponsesQuestionnaire(RappelInformationsDiverses rappel, void* donnees);
// Some pupil of the current class (group) answered the current item while in it.
bool ClasseAReponduInformationDiverse();
bool GroupeAReponduInformationDiverse();
// The same by record numbers, cursors kept.
bool ClasseAReponduInformationDiverseDe(uint32_t infoDiverse, uint32_t classe);
bool GroupeAReponduInformationDiverseDe(uint32_t infoDiverse, uint32_t groupe);
// The record number of the pupil's answer to the item, 0 when none. Cursor kept.
uint32_t ReponseQuestionnaireDe(uint32_t infoDiverse, uint32_t eleve);

// The number of the items table's current record, 0 when none.
uint32_t InformationDiverseCouranteNumero();

void InitialiserInformationsDiverses();
void FinaliserInformationsDiverses();

} // namespace tvl
