#pragma once
// Les réglages de l'impression des bulletins : un bloc de 5532 octets, quatre mises en page (une
// par vue des ressources) et les options communes. Il vit dans le fichier des réglages de
// l'utilisateur ; les bases anciennes l'apportent aussi par leur fichier ".imp".
#include <cstddef>
#include <cstdint>
#include <string>

#include "tables/ShortString.h"

namespace tvl {

constexpr size_t kTailleParamImpBulletin = 5532;
constexpr size_t kLongueurEnteteEmail = 1025;
constexpr const char* kBlocParamImpBulletin = "ParamImpBulletin";

// Les bits des destinataires.
constexpr uint8_t kBulletinEtablissement = 1, kBulletinResponsables = 6, kBulletinMaitreDeStage = 8;

struct TParamImpBulletin {
    uint8_t Reserve0[4];
    uint8_t Portrait[4];
    int32_t MargeGauche[4];
    int32_t MargeHaut[4];
    int32_t MargeDroite[4];
    int32_t MargeBas[4];
    int32_t HauteurMaxCellule[4];
    int32_t HauteurMinCellule[4];
    int32_t TailleCommentaire[4];
    int32_t TailleStandard[4];
    ShortString<255> Reserve136[4];
    ShortString<255> PiedDePage[4];
    ShortString<255> NomPolice[4];
    uint8_t MoyenneGeneraleEnGras;
    uint8_t Reserve3209;
    uint8_t NomAvantPrenom;
    uint8_t JoindreBulletinClasse;
    uint8_t ServicesSansNote;
    uint8_t ReleveAvecBulletin;
    uint8_t SupprimerEspaces;
    uint8_t RemonterPied;
    uint8_t FormatEnveloppe;
    uint8_t TracerLignes;
    uint8_t PiedsDePage;
    char EnteteEmailResponsables[kLongueurEnteteEmail];
    char EnteteEmailMaitresDeStage[kLongueurEnteteEmail];
    uint8_t GriserFondMoyenne;
    uint8_t Destinataires;
    uint8_t MentionAucunDuplicata;
    ShortString<255> Reserve5272;
    uint8_t LibelleLongMatiere;
    uint8_t Reserve5529;
    uint8_t Remplissage[2];
};
static_assert(offsetof(TParamImpBulletin, Portrait) == 4 && offsetof(TParamImpBulletin, TailleStandard) == 120 &&
              offsetof(TParamImpBulletin, Reserve136) == 136 && offsetof(TParamImpBulletin, PiedDePage) == 1160 &&
              offsetof(TParamImpBulletin, NomPolice) == 2184 && offsetof(TParamImpBulletin, MoyenneGeneraleEnGras) == 3208 &&
              offsetof(TParamImpBulletin, EnteteEmailResponsables) == 3219 &&
              offsetof(TParamImpBulletin, EnteteEmailMaitresDeStage) == 4244 &&
              offsetof(TParamImpBulletin, GriserFondMoyenne) == 5269 && offsetof(TParamImpBulletin, Destinataires) == 5270 &&
              offsetof(TParamImpBulletin, Reserve5272) == 5272 && offsetof(TParamImpBulletin, LibelleLongMatiere) == 5528 &&
              sizeof(TParamImpBulletin) == kTailleParamImpBulletin);

// Le bloc du programme entier (little-endian en mémoire comme sur disque).
extern TParamImpBulletin ParamImpBulletin;
// La mise en page en service (0 matières, 1 professeurs, 2 groupes, 3 classes) ; jamais enregistrée.
extern uint8_t MiseEnPageCourante;
// Hors du bloc : l'en-tête de l'élève met le nom avant le prénom ; la fenêtre d'adresse imprime le pays.
extern uint8_t NomEleveAvantPrenom;
extern uint8_t ImprimerPays;

void ParamImpBulletinParDefaut();
// Le contenu du bloc du fichier des réglages, lu selon la version de ce fichier
// (ReglagesUtilisateur.Version). Faux, et le bloc aux valeurs par défaut, quand il manque des octets.
bool ChargerParamImpBulletin(const uint8_t* octets, size_t taille);
// L'ancienne mise en page d'avant la version 7 : 4248 octets. Faux sans toucher au bloc quand il en manque.
bool LireParamImpBulletinAvant7(const uint8_t* octets, size_t taille, TParamImpBulletin& bloc);
// Tout à zéro dans les seize tailles : les valeurs par défaut.
void VerifierParamImpBulletin();
// Chaque champ hors de ses valeurs permises reprend sa valeur par défaut ; les textes sont terminés.
void BornerParamImpBulletin();
// Ce qui suit les imprimantes dans un ".imp", selon la version de ce fichier (VersionFichierAnnexe) :
// posé sur les valeurs par défaut, puis borné. Un fichier trop court laisse les valeurs par défaut.
void ConvertirParamImpBulletinAnnexe(const uint8_t* octets, size_t taille);
std::string EcrireParamImpBulletin();

void InitialiserParamImpBulletin();
void FinaliserParamImpBulletin();

} // namespace tvl
