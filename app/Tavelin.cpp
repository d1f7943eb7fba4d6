// Point d'entrée du programme : tout le travail est celui de la coquille de l'application.
#include "app/ApplicationTavelin.h"

int main(int argc, char** argv) { return tvl::LancerTavelin(argc, argv); }
