#include "foundation/NombreAleatoire.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TGraineFibonacci, TClasseNonInstanciable)
TVL_DEFINIR_CLASSE(TNombreAleatoire, TClasseNonInstanciable)

namespace {

constexpr int kTailleTable = 146;

// Valeurs de départ fixes : les codes déjà écrits en dépendent.
constexpr uint16_t kDepart[4] = {0x3A5C, 0x9E37, 0x1F83, 0x6B2D};
constexpr uint16_t kCompteursDepart[2] = {0x0101, 0x7F4A};

struct Graine {
    uint16_t Etat[4];
    uint16_t Compteurs[2];
    uint16_t Table[kTailleTable];
    bool TableRemplie;
};

Graine graine;

// Un pas sur la paire p (mots 2p et 2p + 1) : somme des deux mots et du compteur, octets échangés,
// la paire avance d'un cran.
uint16_t Pas(int p) {
    uint16_t& a = graine.Etat[2 * p];
    uint16_t& b = graine.Etat[2 * p + 1];
    const uint16_t somme = static_cast<uint16_t>(a + b + graine.Compteurs[p]);
    const uint16_t x = static_cast<uint16_t>((somme << 8) | (somme >> 8));
    a = b;
    b = x;
    ++graine.Compteurs[p];
    return x;
}

} // namespace

void TGraineFibonacci::Initialiser(std::string_view texte) {
    for (int i = 0; i < 4; ++i) graine.Etat[i] = kDepart[i];
    graine.Compteurs[0] = kCompteursDepart[0];
    graine.Compteurs[1] = kCompteursDepart[1];
    for (char c : texte) {
        const uint16_t code = static_cast<uint8_t>(c);
        for (int i = 0; i < 4; ++i) graine.Etat[i] = static_cast<uint16_t>(Pas(i / 2) + code);
    }
    for (int i = 0; i < kTailleTable; ++i) graine.Table[i] = Pas(i % 2);
    graine.TableRemplie = true;
}

uint16_t TGraineFibonacci::Suivant() {
    if (!graine.TableRemplie) Initialiser({});
    const int index = Pas(0) % kTailleTable;
    const uint16_t valeur = graine.Table[index];
    graine.Table[index] = Pas(1);
    return valeur;
}

void InitialiserNombreAleatoire() { TNombreAleatoire::Initialiser({}); }

} // namespace tvl
