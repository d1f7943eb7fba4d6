/*
 * Keeps the report card print settings in one global block, ParamImpBulletin, and converts stored
 * bytes of several older layouts into it. Two paths lead there: ChargerParamImpBulletin for the
 * user settings block and ConvertirParamImpBulletinAnnexe for an annex file. Both start a local
 * block from the defaults, overlay what the stored version holds, copy the result over the global
 * block, then bound its values. Null or short input puts the defaults in place instead.
 * InitialiserParamImpBulletin registers the read, write and default callbacks, and
 * FinaliserParamImpBulletin withdraws them.
 */
#include "print/options/ParamImpBulletin.h"

#include <algorithm>
#include <cstring>

#include "basefile/EnteteBase.h"
#include "basefile/FichiersAnnexes.h"
#include "objectdb/Traduction.h"
#include "tables/utilisateurs/ParametresUtilisateur.h"

namespace tvl {

TParamImpBulletin ParamImpBulletin{};
uint8_t MiseEnPageCourante = 0;
uint8_t NomEleveAvantPrenom = 0;
uint8_t ImprimerPays = 0;

namespace {

// Les tailles des anciennes mises en page du fichier des réglages et des ".imp".
constexpr size_t kTailleAvant7 = 4248, kTaille7 = 4244, kTaille8 = 4248;

bool ReglagesAvant(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    const uint16_t* v = ReglagesUtilisateur.Version;
    const uint16_t r[4] = {a, b, c, d};
    return std::lexicographical_compare(v, v + 4, r, r + 4);
}

std::string TexteIdentite(size_t decalage, size_t largeur) {
    // The field is a length byte followed by its characters. The length is capped by the field
    // width so that a bad length byte can't pull in the next field: 12 announced in a field of 10
    // gives 10 characters.
    const uint8_t* o = ParametresBaseCourante().Coordonnees.data() + decalage;
    return std::string(reinterpret_cast<const char*>(o + 1), std::min<size_t>(o[0], largeur));
}

// Le début d'un courriel : la formule, le texte de la clé, puis l'identité de l'établissement.
void ConstruireEntete(const char* cle, char (&texte)[kLongueurEnteteEmail]) {
    const ParametresBase& p = ParametresBaseCourante();
    std::string t = TraduireCle("EcnPrBulCherMonsieur") + "\r\n\r\n" + TraduireCle(cle) + "\r\n";
    // le nom, l'adresse, le code postal, la ville, l'adresse électronique
    t += p.NomImprime.Texte() + " - " + TexteIdentite(256, 255) + " - " + TexteIdentite(512, 10) + " - " +
         TexteIdentite(523, 30) + " - " + TexteIdentite(698, 50);
    // The zero fill and the copy limited to one byte less than the array keep the text
    // zero-terminated, even when a long address makes it too long and its end is cut.
    std::memset(texte, 0, kLongueurEnteteEmail);
    std::memcpy(texte, t.data(), std::min(t.size(), kLongueurEnteteEmail - 1));
}

// JoindreBulletinClasse, ServicesSansNote, ReleveAvecBulletin and Remplissage are not set here.
// Applied to the global block, the defaults therefore leave them as they were; a caller starting
// from a local block has to fill them itself.
void ParDefaut(TParamImpBulletin& b) {
    for (int i = 0; i < 4; ++i) {
        b.Reserve0[i] = 1;
        b.Portrait[i] = 0;
        // un centimètre de chaque côté : sans lui, le tableau allait jusqu'aux bords de la feuille sur
        // une imprimante sans bord non imprimable (un PDF)
        b.MargeGauche[i] = b.MargeHaut[i] = b.MargeDroite[i] = b.MargeBas[i] = 10;
        b.HauteurMaxCellule[i] = 20;
        b.HauteurMinCellule[i] = 12;
        b.TailleCommentaire[i] = 6;
        b.TailleStandard[i] = 6;
        b.Reserve136[i].Longueur = 0;
        b.PiedDePage[i].Longueur = 0;
        b.NomPolice[i].Affecter("Arial");
    }
    b.MoyenneGeneraleEnGras = b.Reserve3209 = 1;
    b.NomAvantPrenom = 0;
    b.SupprimerEspaces = b.RemonterPied = b.FormatEnveloppe = 1;
    b.TracerLignes = b.PiedsDePage = 0;
    ConstruireEntete("EcnPrBulEnteteEmail", b.EnteteEmailResponsables);
    ConstruireEntete("EcnPrBulEMailEntreprise", b.EnteteEmailMaitresDeStage);
    b.GriserFondMoyenne = 0;
    b.Destinataires = kBulletinResponsables;
    b.MentionAucunDuplicata = 0;
    b.Reserve5272.Longueur = 0;
    b.LibelleLongMatiere = b.Reserve5529 = 0;
}

// The block seen as raw bytes. Readers copy stored bytes to fixed offsets through this view, so
// reordering, resizing or inserting a field changes the meaning of settings already saved.
uint8_t* Octets(TParamImpBulletin& b) { return reinterpret_cast<uint8_t*>(&b); }

// Ce que les anciennes mises en page n'avaient pas encore, depuis les destinataires.
void SuiteAncienne(TParamImpBulletin& b) {
    b.Destinataires = kBulletinResponsables;
    b.MentionAucunDuplicata = 0;
    b.Reserve5272.Longueur = 0;
    std::memset(b.Reserve5272.Caracteres, 0, sizeof b.Reserve5272.Caracteres);
    b.LibelleLongMatiere = b.Reserve5529 = 0;
}

// A bad value becomes the default, not the nearest bound, and it must also fall on a step counted
// from min. With 8, 40, 2, 20: 14 stays, 13 is off the step and gives 20, 42 is too large and also
// gives 20. pas must not be zero.
void Borner(int32_t& v, int32_t min, int32_t max, int32_t pas, int32_t defaut) {
    if (v < min || v > max || (v - min) % pas != 0) v = defaut;
}
void Booleen(uint8_t& v, uint8_t defaut) {
    if (v > 1) v = defaut;
}

// Un bloc entièrement lu en mémoire de travail, posé sur le bloc du programme seulement alors.
bool Appliquer(const TParamImpBulletin& lu) {
    ParamImpBulletin = lu;
    return true;
}

} // namespace

void ParamImpBulletinParDefaut() { ParDefaut(ParamImpBulletin); }

bool LireParamImpBulletinAvant7(const uint8_t* octets, size_t taille, TParamImpBulletin& bloc) {
    if (!octets || taille < kTailleAvant7) return false;
    TParamImpBulletin b = bloc;
    // Only the first 3211 bytes sit at the same place in both layouts; what follows is moved field
    // by field.
    std::memcpy(Octets(b), octets, 3211);
    // The old layout held a 32-bit choice here, of which only the value 2 turns the flag on; 0, 1
    // or 3 give 0.
    b.ReleveAvecBulletin = LireU32(octets + 3212) == 2 ? 1 : 0;
    b.SupprimerEspaces = octets[3216];
    b.RemonterPied = octets[3217];
    b.FormatEnveloppe = octets[3218];
    b.TracerLignes = octets[3219];
    std::memcpy(b.EnteteEmailResponsables, octets + 3220, kLongueurEnteteEmail);
    b.JoindreBulletinClasse = b.ServicesSansNote = b.PiedsDePage = 0;
    SuiteAncienne(b);
    bloc = b;
    return true;
}

namespace {
bool LireAvant8(const uint8_t* octets, size_t taille, TParamImpBulletin& bloc) {
    if (!octets || taille < kTaille7) return false;
    TParamImpBulletin b = bloc;
    // This layout is a plain prefix of the block, so one copy is enough and only the fields after
    // it need a value.
    std::memcpy(Octets(b), octets, kTaille7);
    SuiteAncienne(b);
    bloc = b;
    return true;
}
bool LireAvant9(const uint8_t* octets, size_t taille, TParamImpBulletin& bloc) {
    if (!octets || taille < kTaille8) return false;
    std::memcpy(Octets(bloc), octets, 4244);
    return true;
}
} // namespace

bool ChargerParamImpBulletin(const uint8_t* octets, size_t taille) {
    TParamImpBulletin b;
    ParDefaut(b);
    // les champs que les valeurs par défaut laissent : gardés du bloc en service
    b.JoindreBulletinClasse = ParamImpBulletin.JoindreBulletinClasse;
    b.ServicesSansNote = ParamImpBulletin.ServicesSansNote;
    b.ReleveAvecBulletin = ParamImpBulletin.ReleveAvecBulletin;
    std::memcpy(b.Remplissage, ParamImpBulletin.Remplissage, sizeof b.Remplissage);
    bool ok;
    if (ReglagesAvant(7, 0, 0, 0)) ok = LireParamImpBulletinAvant7(octets, taille, b);
    else if (ReglagesAvant(8, 0, 0, 0)) ok = LireAvant8(octets, taille, b);
    else if (ReglagesAvant(9, 0, 0, 0)) ok = LireAvant9(octets, taille, b);
    else {
        ok = octets && taille >= kTailleParamImpBulletin;
        if (ok) std::memcpy(Octets(b), octets, kTailleParamImpBulletin);
    }
    if (!ok) {
        ParamImpBulletinParDefaut();
        return false;
    }
    Appliquer(b);
    // Must come before the bounding, which would turn zero sizes into 20, 12, 6 and 6: the sum
    // would no longer be zero and an empty block would pass for a real one.
    VerifierParamImpBulletin();
    BornerParamImpBulletin();
    return true;
}

void VerifierParamImpBulletin() {
    // A block whose sixteen sizes add up to zero is taken as never filled in. The sum is on 64
    // bits because the values are not bounded yet and could overflow 32.
    int64_t somme = 0;
    for (int i = 0; i < 4; ++i)
        somme += int64_t(ParamImpBulletin.HauteurMaxCellule[i]) + ParamImpBulletin.HauteurMinCellule[i] +
                 ParamImpBulletin.TailleCommentaire[i] + ParamImpBulletin.TailleStandard[i];
    if (somme == 0) ParamImpBulletinParDefaut();
}

void BornerParamImpBulletin() {
    TParamImpBulletin& b = ParamImpBulletin;
    for (int i = 0; i < 4; ++i) {
        Booleen(b.Portrait[i], 0);
        for (int32_t* m : {&b.MargeGauche[i], &b.MargeHaut[i], &b.MargeDroite[i], &b.MargeBas[i]}) Borner(*m, 0, 10, 1, 0);
        Borner(b.HauteurMaxCellule[i], 8, 40, 2, 20);
        Borner(b.HauteurMinCellule[i], 6, 30, 2, 12);
        Borner(b.TailleCommentaire[i], 5, 10, 1, 6);
        // une taille nulle ici diviserait la hauteur de chaque appréciation
        Borner(b.TailleStandard[i], 5, 10, 1, 6);
    }
    // Flags are grouped by the value they fall back to, 1 here and 0 in the next loop. A new flag
    // belongs in the group that agrees with ParDefaut.
    for (uint8_t* o : {&b.MoyenneGeneraleEnGras, &b.Reserve3209, &b.SupprimerEspaces, &b.RemonterPied, &b.FormatEnveloppe})
        Booleen(*o, 1);
    for (uint8_t* o : {&b.NomAvantPrenom, &b.JoindreBulletinClasse, &b.ServicesSansNote, &b.ReleveAvecBulletin, &b.TracerLignes,
                       &b.PiedsDePage, &b.GriserFondMoyenne, &b.MentionAucunDuplicata, &b.LibelleLongMatiere})
        Booleen(*o, 0);
    // les deux bits des responsables vont ensemble ; aucun autre bit ne veut rien dire
    b.Destinataires &= kBulletinEtablissement | kBulletinResponsables | kBulletinMaitreDeStage;
    if (b.Destinataires & kBulletinResponsables) b.Destinataires |= kBulletinResponsables;
    // The headers may come straight from stored bytes, with no terminator; the last byte is forced
    // to zero so that reading them as text stops inside the array.
    b.EnteteEmailResponsables[kLongueurEnteteEmail - 1] = 0;
    b.EnteteEmailMaitresDeStage[kLongueurEnteteEmail - 1] = 0;
}

void ConvertirParamImpBulletinAnnexe(const uint8_t* octets, size_t taille) {
    auto avant = [](uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return EstVersionFichierAnnexeAnterieure(a, b, c, d); };
    const uint8_t* s = octets;
    // Ce que le fichier ne porte pas garde sa valeur par défaut (des destinataires, des en-têtes
    // de courriel), ce qu'il porte n'est posé qu'une fois lu en entier.
    TParamImpBulletin b;
    ParDefaut(b);
    b.JoindreBulletinClasse = ParamImpBulletin.JoindreBulletinClasse;
    b.ServicesSansNote = ParamImpBulletin.ServicesSansNote;
    b.ReleveAvecBulletin = ParamImpBulletin.ReleveAvecBulletin;
    std::memcpy(b.Remplissage, ParamImpBulletin.Remplissage, sizeof b.Remplissage);
    const size_t requis = avant(1, 0, 9, 0)    ? 3208
                          : avant(2, 0, 0, 0)  ? 3224
                          : avant(3, 0, 0, 0)  ? 3228
                          : avant(5, 0, 0, 0)  ? 3236
                          : avant(7, 0, 0, 0)  ? kTailleAvant7
                                               : kTailleParamImpBulletin;
    if (!s || taille < requis) {
        ParamImpBulletinParDefaut();
        return;
    }
    // Les fichiers les plus anciens : les marges des quatre mises en page, la taille standard et les
    // textes ; les autres tailles n'existaient pas encore.
    auto anciennes = [&](bool commeStockees) {
        // 72 bytes are the two groups of four flags and the four margins of four 32-bit values: 4
        // + 4 + 64. The oldest files keep these elsewhere, with one run of 16 bytes per margin:
        // MargeHaut[2] is at 72 + 8 = 80.
        if (commeStockees) std::memcpy(Octets(b), s, 72);
        else {
            std::memset(b.Reserve0, 0, 4);
            std::memcpy(b.Portrait, s + 52, 4);
            for (int i = 0; i < 4; ++i) {
                b.MargeGauche[i] = int32_t(LireU32(s + 56 + 4 * i));
                b.MargeHaut[i] = int32_t(LireU32(s + 72 + 4 * i));
                b.MargeDroite[i] = int32_t(LireU32(s + 88 + 4 * i));
                b.MargeBas[i] = int32_t(LireU32(s + 104 + 4 * i));
            }
        }
        for (int i = 0; i < 4; ++i) {
            b.TailleStandard[i] = int32_t(LireU32(s + 120 + 4 * i));
            b.HauteurMaxCellule[i] = 20;
            b.HauteurMinCellule[i] = 12;
            b.TailleCommentaire[i] = 6;
        }
        // From offset 136 up to 3208 the file and the block agree, whichever form the margins had.
        std::memcpy(Octets(b) + 136, s + 136, 3208 - 136);
    };
    auto paire = [&](size_t de) {
        b.MoyenneGeneraleEnGras = s[de];
        b.Reserve3209 = s[de + 1];
    };
    if (avant(1, 0, 5, 0)) anciennes(false);
    else if (avant(1, 0, 9, 0)) anciennes(true);
    else if (avant(1, 0, 10, 0)) {
        anciennes(true);
        b.MoyenneGeneraleEnGras = b.Reserve3209 = 1;
    } else if (avant(2, 0, 0, 0)) {
        anciennes(true);
        paire(3220);
    } else if (avant(5, 0, 0, 0)) {
        std::memcpy(Octets(b), s, 3208);
        if (avant(2, 0, 0, 28)) {
            paire(3220);
            b.NomAvantPrenom = 0;
        } else if (avant(3, 0, 0, 0)) {
            paire(3220);
            b.NomAvantPrenom = s[3223];
        } else {
            const bool v30 = avant(3, 0, 1, 0);
            paire(v30 ? 3220 : 3222);
            b.NomAvantPrenom = s[v30 ? 3225 : 3227];
            b.SupprimerEspaces = s[3232];
            b.RemonterPied = s[3233];
            b.FormatEnveloppe = s[3234];
            if (!avant(4, 0, 0, 0)) b.TracerLignes = s[3235];
        }
    } else if (avant(7, 0, 0, 0)) LireParamImpBulletinAvant7(s, taille, b);
    else std::memcpy(Octets(b), s, kTailleParamImpBulletin);
    Appliquer(b);
    BornerParamImpBulletin();
}

std::string EcrireParamImpBulletin() {
    // A raw image of the block, zero bytes included, in the layout that the last branch of
    // ChargerParamImpBulletin reads back; it must be handled by its size, not as a C string.
    return std::string(reinterpret_cast<const char*>(&ParamImpBulletin), kTailleParamImpBulletin);
}

void InitialiserParamImpBulletin() {
    // Until a load or the defaults callback runs, the sizes are zero, the state
    // VerifierParamImpBulletin recognises. The flags that a load carries over from the global
    // block also start at 0.
    std::memset(&ParamImpBulletin, 0, sizeof ParamImpBulletin);
    MiseEnPageCourante = 0;
    NomEleveAvantPrenom = 0;
    AjouterBlocParametresUtilisateurOctets(
        kBlocParamImpBulletin, 1, [](const uint8_t* octets, size_t taille, uint16_t) { return ChargerParamImpBulletin(octets, taille); },
        [](FluxBase& flux) { flux.Ecrire(&ParamImpBulletin, kTailleParamImpBulletin); }, ParamImpBulletinParDefaut);
}

void FinaliserParamImpBulletin() {
    // Uses the same key as the registration; the values in ParamImpBulletin are left as they are.
    RetirerBlocParametresUtilisateur(kBlocParamImpBulletin);
}

} // namespace tvl
