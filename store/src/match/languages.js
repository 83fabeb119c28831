// Our own vocabulary of German, French, Spanish, Italian, Portuguese,
// Dutch and Polish for the game's common actions: flight, weapons, missiles,
// targeting, countermeasures, power and shields, landing, lights, doors,
// quantum travel, mobiGlas, the star map,
// the view and on foot. Each line: the word or words of the language, then
// ":" and the English words the matcher reads instead. A word stands for
// its inflected forms too (the store's build adds each word's stem); one
// written "=word" stands only for itself. A line of several words ("frein
// à main") is read before the words one by one.
//
// Used when the store is built (lexicon.mjs), not shipped as this text.

export const LANGUAGES = {
  de: `
nicken, neigen, neigung, nickachse: pitch
gieren, gierachse, seitenruder: yaw
rollen, rolle, rollachse: roll
strafen, seitlich, seitwärts: strafe
=quer, querschub: lateral strafe
vertikal, senkrecht: vertical
horizontal, waagerecht: horizontal
schub, schubregler, gas, gashebel, vortrieb, triebkraft: throttle
geschwindigkeit, tempo: speed
begrenzer, limiter: limiter
nachbrenner, boost, turbo: boost
bremse, bremsen, abbremsen, anhalten, stoppen: brake
raumbremse: spacebrake
handbremse: handbrake
entkoppelt, entkoppeln, entkopplung: decoupled
gekoppelt, koppeln: coupled
tempomat, reiseflug: cruise
fahrwerk, landegestell, räder: landing gear
landung, landen, lande: landing
anfrage, anfragen, anfordern, anforderung, beantragen: request
landeerlaubnis: request landing
automatisch, autom: auto
hoch, oben, aufwärts, steigen: up
ausfahren, ausklappen: deploy
einfahren, einklappen: retract
runter, unten, abwärts, sinken: down
links: left
rechts: right
vorne, vorn, vorwärts, vor, voraus: forward
zurück, rückwärts, hinten: back
nächste, nächster, nächstes, nächsten: next
vorherige, vorheriger, vorheriges, vorige, voriger, letzte: previous
nächstgelegene, nächstgelegener, naheste: closest
=an, =ein, einschalten, anschalten, aktivieren: on
=aus, ausschalten, abschalten, deaktivieren: off
umschalten, wechseln, umstellen, schalter: toggle
durchschalten, durchwechseln, zyklus: cycle
erhöhen, mehr, steigern: increase
verringern, weniger, senken, reduzieren: decrease
zurücksetzen, rücksetzen, ausgleichen: reset
halten, gedrückt: hold
waffen, waffe, bewaffnung: weapon
feuern, abfeuern, schießen, feuer, abschießen, schuss: fire
kanonen, kanone, geschütze, geschütz: gun
gruppe: group
raketen, rakete, lenkraketen, lenkrakete, flugkörper: missile
starten, abschuss: launch
torpedo, torpedos: torpedo
ziel, zielen, anvisieren: target
erfassen, aufschalten, aufschaltung, sperren, verriegeln: lock
lösen, entriegeln, freigeben: unlock
feind, feinde, gegner, feindlich: hostile
freund, freunde, verbündet, verbündete, verbündeter: friendly
angreifer: attacker
täuschkörper, leuchtkörper, fackeln, flares: decoy
düppel, störsender, störfeld, chaff: noise
gegenmaßnahmen, gegenmaßnahme: countermeasure
energie, strom, leistung: power
schilde, schild, schutzschild, schutzschilde: shield
triebwerke, triebwerk, antrieb, motoren, motor: engine
schubdüsen, düsen: thruster
licht, lichter, beleuchtung: light
scheinwerfer: headlight
türen, tür: door
öffnen: open
schließen, =zu: close
quanten, quantum, quant: quantum
quantensprung: quantum jump
quantenantrieb: quantum drive
sprung, springen: jump
reise: travel
sternenkarte, sternkarte: star map
karte: map
ansicht, sicht, perspektive: view
kamera: camera
umsehen, umschauen, schauen, blick, blicken, gucken: look
hinter, hinterher, nach hinten: behind
frei, freie, freier, freies: free
zoomen, zoom, vergrößern: zoom
laufen, gehen: walk
rennen, sprinten: sprint
ducken, hocken, kauern: crouch
hinlegen, liegen: prone
nachladen: reload
nahkampf: melee
lehnen: lean
taschenlampe: flashlight
interagieren, benutzen, interaktion: interact
holstern, wegstecken: holster
scannen, scan, abtasten: scan
radar: radar
bergbau, abbau, schürfen: mining
bergung: salvage
sitz: seat
aussteigen, verlassen: exit
schleudersitz, auswerfen: eject
flugbereit, startbereit: flight ready
selbstzerstörung: self destruct
hupe, hupen: horn
beschleunigen: accelerate
schiff, raumschiff: ship
fahrzeug: vehicle
=zu fuß, =zu fuss: on foot
geschützturm, turm: turret
modus: mode
haupt, primär: primary
sekundär: secondary
zielfernrohr, visier, kimme: aim
werfen: throw
dritte: third
person: person
sprechen, funk, sprachchat: voice
kopf: head
verfolgung: tracking
notausstieg: exit seat
sicht: look
drehen: turn
flug, fliegen: flight
auswahl, auswählen, wählen: select
andocken, docken, andockung: docking
inventar: inventory
strahl: beam
traktorstrahl: tractor beam
aufstehen: exit seat
system, systeme: system
mobiglas: mobiglas
helm: helmet
=auf, =nach, =für, =mit, =von, =den, =dem, =der, =die, =das, =und, =oder, =mein, =meine: the
`,
  fr: `
tangage, tanguer: pitch
lacet: yaw
roulis, rouler, tonneau: roll
translation, glissement, glisser: strafe
latéral, latérale, latéralement: lateral
vertical, verticale, verticalement: vertical
horizontal, horizontale: horizontal
poussée, propulsion, =gaz, =manette des gaz: throttle
vitesse: speed
limiteur: limiter
postcombustion, boost, turbo: boost
frein, freiner, freinage, arrêter: brake
=frein à main: handbrake
découplé, découpler, découplage: decoupled
couplé, coupler: coupled
croisière: cruise
=train d'atterrissage, =train: landing gear
atterrissage, atterrir: landing
demande, demander: request
monter, haut, =en haut, montée: up
déployer, sortir: deploy
rentrer, replier: retract
descendre, bas, =en bas, descente: down
gauche: left
droite: right
avant, avancer, =en avant, devant: forward
arrière, reculer, =en arrière, derrière: back
suivant, suivante, prochain, prochaine: next
précédent, précédente: previous
proche, =le plus proche, =la plus proche: closest
activer, allumer: on
désactiver, éteindre, couper: off
basculer, alterner, bascule: toggle
augmenter, plus: increase
diminuer, réduire, moins: decrease
réinitialiser, réinitialisation, remettre: reset
maintenir, maintien, =appui long: hold
armes, arme, armement: weapon
tirer, =feu, =tir, mitrailler: fire
canons, canon: gun
groupe: group
missiles, missile, roquettes, roquette: missile
lancer, lancement: launch
torpilles, torpille: torpedo
cible, cibler, ciblage, viser: target
verrouiller, verrouillage, accrocher: lock
déverrouiller: unlock
ennemi, ennemis, ennemie, hostile, hostiles: hostile
allié, alliés, ami, amis: friendly
attaquant, attaquants, agresseur: attacker
leurres, leurre, =fusées éclairantes, flares: decoy
paillettes, brouillage, brouilleur, chaff: noise
=contre-mesures, =contre mesures, contremesures: countermeasure
énergie, puissance: power
boucliers, bouclier: shield
moteurs, moteur, réacteurs, réacteur: engine
propulseurs, propulseur: thruster
lumières, lumière, =feux, éclairage: light
phares, phare: headlight
portes, porte: door
ouvrir: open
fermer: close
quantique, quantum: quantum
=saut quantique: quantum jump
=voyage quantique: quantum travel
saut, sauter: jump
voyage: travel
=carte stellaire, =carte des étoiles, =carte du ciel: star map
carte: map
vue: view
caméra: camera
regarder: look
=regarder derrière: look behind
libre: free
zoomer: zoom
marcher: walk
courir, sprinter: sprint
accroupir, =s'accroupir, accroupi: crouch
allonger, =s'allonger, ramper, allongé: prone
recharger: reload
mêlée, =corps à corps: melee
pencher: lean
lampe, torche: flashlight
interagir, utiliser, interaction: interact
ranger, rengainer: holster
scanner, balayer, balayage: scan
radar: radar
minage, miner: mining
récupération, recyclage: salvage
siège: seat
quitter: exit
éjecter, éjection: eject
=prêt au vol, =prêt à voler: flight ready
autodestruction: self destruct
klaxon, klaxonner: horn
accélérer: accelerate
=marche arrière: reverse
vaisseau, navire: ship
véhicule: vehicle
=à pied: on foot
tourelle: turret
mode: mode
vol: flight
sélectionner, sélection, choisir: select
amarrer, amarrage, arrimer, arrimage: docking
inventaire: inventory
faisceau, rayon: beam
=rayon tracteur: tractor beam
=se lever: exit seat
système, systèmes: system
casque: helmet
=de, =du, =des, =la, =le, =les, =l, =d, =un, =une, =et, =ou, =à, =au, =aux, =en, =pour, =avec, =mon, =ma, =mes: the
`,
  es: `
cabeceo, cabecear: pitch
guiñada, guiñar, =giro lateral: yaw
alabeo, alabear, balanceo, rodar, rodaje: roll
desplazamiento, deslizamiento, deslizar, ametrallar: strafe
lateral, lateralmente: lateral
vertical, verticalmente: vertical
horizontal: horizontal
acelerador, empuje, =gas, propulsión: throttle
velocidad: speed
limitador: limiter
postcombustión, postcombustor, impulso, turbo, boost: boost
freno, frenar, frenado, detener, parar: brake
=freno de mano: handbrake
desacoplado, desacoplar: decoupled
acoplado, acoplar: coupled
crucero: cruise
=tren de aterrizaje, =tren: landing gear
aterrizaje, aterrizar: landing
solicitar, solicitud, pedir, petición: request
arriba, subir: up
desplegar, sacar: deploy
replegar, recoger, guardar: retract
abajo, bajar: down
izquierda: left
derecha: right
adelante, delante, avanzar, delanteros, delanteras, delantero, frontal: forward
atrás, retroceder, traseros, traseras, trasero: back
siguiente, próximo, próxima: next
anterior: previous
cercano, cercana, =más cercano, =más cercana: closest
activar, encender: on
desactivar, apagar: off
alternar, cambiar: toggle
aumentar, =más: increase
disminuir, reducir, =menos: decrease
reiniciar, restablecer, resetear: reset
mantener, mantenido: hold
armas, arma, armamento: weapon
disparar, disparo, =fuego: fire
cañones, cañón: gun
grupo: group
misiles, misil, cohetes, cohete: missile
lanzar, lanzamiento: launch
torpedos, torpedo: torpedo
objetivo, blanco, apuntar: target
fijar, bloquear, fijación: lock
desbloquear, soltar: unlock
enemigo, enemigos, hostil, hostiles: hostile
aliado, aliados, amigo, amigos: friendly
atacante, atacantes: attacker
señuelos, señuelo, bengalas, bengala, flares: decoy
chaff, ruido, interferencia: noise
contramedidas, contramedida: countermeasure
energía, potencia: power
escudos, escudo: shield
motores, motor: engine
propulsores, propulsor: thruster
luces, luz, iluminación: light
faros, faro: headlight
puertas, puerta: door
abrir: open
cerrar: close
cuántico, cuántica, quantum: quantum
=salto cuántico: quantum jump
=viaje cuántico: quantum travel
salto, saltar: jump
viaje: travel
=mapa estelar, =mapa de estrellas: star map
mapa: map
vista: view
cámara: camera
mirar: look
=mirar atrás, =mirar detrás: look behind
libre: free
acercar, zoom: zoom
caminar, andar: walk
correr, esprintar: sprint
agacharse, agachar, agachado: crouch
tumbarse, tumbar, cuerpo a tierra: prone
recargar: reload
=cuerpo a cuerpo: melee
inclinarse, inclinar: lean
linterna: flashlight
interactuar, usar, interacción: interact
enfundar: holster
escanear, escaneo: scan
radar: radar
minería, minar: mining
salvamento, chatarreo, desguace: salvage
asiento: seat
salir, abandonar: exit
eyectar, eyección: eject
=listo para volar: flight ready
autodestrucción: self destruct
bocina, claxon: horn
acelerar: accelerate
=marcha atrás: reverse
nave: ship
vehículo: vehicle
=a pie: on foot
torreta: turret
modo: mode
vuelo: flight
seleccionar, selección, elegir: select
atracar, atraque, acoplar, acoplamiento: docking
inventario: inventory
haz, rayo: beam
=rayo tractor: tractor beam
levantarse: exit seat
sistema, sistemas: system
casco: helmet
=de, =del, =la, =el, =los, =las, =al, =un, =una, =y, =o, =a, =en, =para, =con, =por, =mi, =mis: the
`,
  it: `
beccheggio, beccheggiare: pitch
imbardata, imbardare: yaw
rollio, rollare: roll
traslazione, traslare, mitragliare: strafe
laterale, lateralmente: lateral
verticale: vertical
orizzontale: horizontal
manetta, acceleratore, spinta, =gas: throttle
velocità: speed
limitatore: limiter
postbruciatore, boost, turbo: boost
freno, frenare, frenata, fermare, fermarsi: brake
=freno a mano: handbrake
disaccoppiato, disaccoppiare: decoupled
accoppiato, accoppiare: coupled
crociera: cruise
=carrello di atterraggio, carrello: landing gear
atterraggio, atterrare: landing
richiesta, richiedere, chiedere: request
=su, alto, =in alto, salire, alzare: up
giù, basso, =in basso, scendere, abbassare: down
estrarre: deploy
ritrarre: retract
sinistra: left
destra: right
avanti: forward
indietro, dietro: back
successivo, successiva, prossimo, prossima: next
precedente: previous
=più vicino, =più vicina, vicino, vicina: closest
attivare, accendere: on
disattivare, spegnere: off
alternare, commutare: toggle
aumentare, =più: increase
diminuire, ridurre, =meno: decrease
reimpostare, ripristinare, azzerare: reset
=tenere premuto: hold
armi, arma: weapon
sparare, fuoco, =fare fuoco: fire
cannoni, cannone: gun
gruppo: group
missili, missile, razzi, razzo: missile
lanciare, lancio: launch
bersaglio, obiettivo, mirare: target
agganciare, aggancio, bloccare: lock
sganciare, sbloccare: unlock
nemico, nemici, ostile, ostili: hostile
alleato, alleati, amico, amici: friendly
attaccante, attaccanti, aggressore: attacker
esche, esca, flares: decoy
chaff, disturbo: noise
contromisure, contromisura: countermeasure
energia, potenza: power
scudi, scudo: shield
motori, motore: engine
propulsori, propulsore: thruster
luci, luce: light
fari, faro: headlight
porte, porta, portelloni: door
aprire: open
chiudere: close
quantico, quantica, quantum: quantum
=salto quantico: quantum jump
=viaggio quantico: quantum travel
salto, saltare: jump
=mappa stellare, =mappa galattica: star map
mappa: map
visuale, vista: view
telecamera: camera
guardare: look
=guardare dietro: look behind
libera, libero: free
zoomare: zoom
camminare: walk
correre, scattare: sprint
accovacciarsi, accucciarsi: crouch
sdraiarsi, prono: prone
ricaricare: reload
=corpo a corpo, mischia: melee
sporgersi: lean
torcia: flashlight
interagire, usare, interazione: interact
riporre, rinfoderare: holster
scansione, scansionare: scan
estrazione, minare: mining
recupero: salvage
sedile: seat
uscire: exit
espellere, eiezione, espulsione: eject
=pronto al volo: flight ready
autodistruzione: self destruct
clacson: horn
nave, astronave: ship
veicolo: vehicle
=a piedi: on foot
torretta: turret
modalità: mode
=di, =del, =della, =dei, =delle, =il, =la, =i, =gli, =le, =un, =una, =e, =o, =al, =alla, =ai, =mio, =mia: the
`,
  nl: `
stampen, =neus: pitch
gieren, richtingsroer: yaw
rollen: roll
zijwaarts, verschuiven: strafe
verticaal: vertical
horizontaal: horizontal
gashendel, =gas, stuwkracht, gasklep: throttle
snelheid: speed
begrenzer: limiter
naverbrander, turbo: boost
=rem, remmen, stoppen: brake
ruimterem: spacebrake
handrem: handbrake
ontkoppeld, ontkoppelen: decoupled
gekoppeld, koppelen: coupled
cruisecontrol: cruise
landingsgestel, =wielen: landing gear
landen, landing: landing
aanvragen, aanvraag, verzoek, =vragen: request
omhoog, =boven, stijgen: up
omlaag, =neer, beneden, dalen, zakken: down
uitklappen, uitschuiven: deploy
inklappen, intrekken: retract
links: left
rechts: right
vooruit, voorwaarts: forward
achteruit, =terug, =achter: back
volgende: next
vorige: previous
dichtstbijzijnde, =dichtstbij: closest
aanzetten, inschakelen, activeren, =aan: on
uitzetten, uitschakelen, deactiveren, =uit: off
wisselen, omschakelen: toggle
verhogen, =meer: increase
verlagen, =minder: decrease
resetten, herstellen: reset
=ingedrukt houden, vasthouden: hold
wapens, wapen: weapon
schieten, vuren, afvuren, =vuur: fire
kanonnen, kanon, geschut: gun
groep: group
raketten, raket: missile
lanceren: launch
doelwit, =doel, richten: target
vergrendelen, vastzetten: lock
ontgrendelen: unlock
vijand, vijanden, vijandig, vijandige: hostile
bondgenoot, =vriend, vrienden, vriendelijk: friendly
aanvaller, aanvallers: attacker
lokmiddel, lokmiddelen, =fakkels: decoy
=ruis: noise
tegenmaatregel, tegenmaatregelen: countermeasure
energie, vermogen, =stroom: power
=schild, schilden: shield
motor, motoren: engine
stuwraketten, stuwraket: thruster
lichten, =licht, lampen: light
koplampen, koplamp: headlight
deuren, =deur: door
openen: open
sluiten, =dicht: close
kwantum: quantum
kwantumsprong: quantum jump
kwantumreis: quantum travel
=sprong, springen: jump
sterrenkaart: star map
=kaart: map
=zicht, weergave, =beeld: view
kijken: look
=achterom kijken, achteromkijken: look behind
=vrij: free
inzoomen: zoom in
uitzoomen: zoom out
zoomen: zoom
lopen: walk
rennen, sprinten: sprint
hurken, bukken: crouch
=plat liggen, liggen: prone
herladen: reload
=slaan: melee
leunen: lean
zaklamp: flashlight
interactie, gebruiken: interact
holsteren, opbergen: holster
scannen: scan
mijnbouw, delven: mining
berging: salvage
stoel: seat
uitstappen, verlaten: exit
schietstoel, uitwerpen: eject
vluchtklaar: flight ready
zelfvernietiging: self destruct
toeter, claxon: horn
=schip, ruimteschip: ship
voertuig: vehicle
=te voet: on foot
geschutskoepel, =koepel: turret
modus: mode
=de, =het, =een, =van, =naar, =en, =of, =mijn, =voor, =alle: the
`,
  pt: `
arfagem, arfar, inclinação: pitch
guinada, guinar: yaw
rolagem, rolar, rolamento: roll
deslocamento, deslizar, metralhar: strafe
lateral, lateralmente: lateral
vertical: vertical
horizontal: horizontal
acelerador, aceleração, empuxo, propulsão: throttle
velocidade: speed
limitador: limiter
=pós combustor, =pós combustão, turbo, impulso: boost
freio, frear, frenagem, parar: brake
=freio de mão: handbrake
desacoplado, desacoplar: decoupled
acoplado, acoplar: coupled
cruzeiro: cruise
=trem de pouso: landing gear
pouso, pousar, aterrissagem, aterrissar: landing
pedido, pedir, solicitar, solicitação: request
cima, =para cima, subir, levantar: up
baixo, =para baixo, descer, baixar, abaixar: down
recolher: retract
esquerda: left
direita: right
frente, =para frente, avançar: forward
trás, =para trás: back
próximo, próxima, seguinte: next
anterior: previous
=mais próximo, =mais próxima: closest
ativar, ligar, acender: on
desativar, desligar, apagar: off
alternar: toggle
aumentar, =mais: increase
diminuir, reduzir, =menos: decrease
redefinir, resetar, reiniciar: reset
segurar, manter: hold
armas, arma: weapon
atirar, disparar, fogo: fire
canhões, canhão: gun
grupo: group
mísseis, míssil, foguetes, foguete: missile
lançar, lançamento: launch
alvo, mirar: target
travar, trava, bloquear: lock
destravar, desbloquear: unlock
inimigo, inimigos, hostil, hostis: hostile
aliado, aliados, amigo, amigos: friendly
atacante, atacantes, agressor: attacker
iscas, isca, chamarizes, chamariz, flares: decoy
chaff, ruído, interferência: noise
contramedidas, contramedida: countermeasure
energia, potência: power
escudos, escudo: shield
motores: engine
propulsores, propulsor: thruster
luzes, luz: light
faróis, farol: headlight
portas, porta: door
abrir: open
fechar: close
quântico, quântica, quantum: quantum
=salto quântico: quantum jump
=viagem quântica: quantum travel
salto, saltar, pular: jump
=mapa estelar, =mapa das estrelas: star map
mapa: map
visão, vista: view
câmera: camera
olhar: look
=olhar para trás: look behind
livre: free
andar, caminhar: walk
correr: sprint
agachar, agachado: crouch
deitar, deitado: prone
recarregar: reload
=corpo a corpo: melee
inclinar: lean
lanterna: flashlight
interagir, usar, interação: interact
guardar, coldre: holster
escanear, escaneamento, varredura: scan
mineração, minerar: mining
salvamento, sucata: salvage
assento, cadeira: seat
sair: exit
ejetar, ejeção: eject
=pronto para voo: flight ready
autodestruição: self destruct
buzina, buzinar: horn
nave: ship
veículo: vehicle
=a pé: on foot
torreta: turret
modo: mode
=de, =do, =da, =dos, =das, =o, =os, =as, =uma, =e, =ou, =para, =com, =meu, =minha, =na, =ao: the
`,
  pl: `
pochylenie, pochył: pitch
odchylenie: yaw
przechylenie, przechył, beczka: roll
=ruch boczny: strafe
boczny, bocznie, =na boki: lateral
pionowy, pionowo: vertical
poziomy, poziomo: horizontal
przepustnica, ciąg, =gaz: throttle
prędkość, szybkość: speed
ogranicznik: limiter
dopalacz, turbo: boost
hamulec, hamować, hamowanie, zatrzymać: brake
=hamulec ręczny: handbrake
odsprzężony, odsprzęganie: decoupled
sprzężony: coupled
tempomat, przelot: cruise
podwozie: landing gear
lądowanie, lądować, wylądować: landing
prośba, poproś, poprosić, żądanie: request
góra, =w górę, =do góry, górę: up
dół, =w dół: down
wysuń, wysunąć, wypuść, wypuścić: deploy
schowaj, schować, chować: retract
lewo, =w lewo, lewa, lewy: left
prawo, =w prawo, prawa, prawy: right
przód, =do przodu, naprzód: forward
tył, =do tyłu: back
następny, następna, następne, kolejny, kolejna, kolejne: next
poprzedni, poprzednia, poprzednie: previous
najbliższy, najbliższa, najbliższe: closest
włącz, włączyć, zapal: on
wyłącz, wyłączyć, zgaś: off
przełącz, przełączyć, przełącznik: toggle
zwiększ, zwiększyć, więcej: increase
zmniejsz, zmniejszyć, mniej: decrease
resetuj, zresetuj: reset
przytrzymaj, trzymaj: hold
broń, bronie, uzbrojenie: weapon
strzelaj, strzał, strzelać, ogień: fire
działa, działo, działka: gun
grupa: group
rakiety, rakieta, pociski, pocisk: missile
wystrzel, odpal, wystrzelić, odpalić: launch
cel, celuj, namierz, namierzanie: target
zablokuj, zablokować, blokada: lock
odblokuj, odblokować: unlock
wróg, wrogowie, wrogi, wroga, wrogie: hostile
sojusznik, sojusznicy, przyjaciel: friendly
napastnik, atakujący: attacker
flary, flara, wabiki, wabik: decoy
zakłócanie, zagłuszanie: noise
=środki przeciwdziałania, przeciwdziałanie: countermeasure
energia, moc: power
osłony, osłona, tarcze, tarcza: shield
silniki, silnik: engine
dysze: thruster
światła, światło, oświetlenie: light
reflektory, reflektor: headlight
drzwi: door
otwórz, otworzyć: open
zamknij, zamknąć: close
kwantowy, kwantowa, kwantowe: quantum
=skok kwantowy: quantum jump
=podróż kwantowa: quantum travel
skok, skocz, skakać, skoczyć: jump
=mapa gwiezdna, =mapa gwiazd: star map
mapa: map
widok: view
kamera: camera
patrz, patrzeć, rozglądanie: look
=patrz do tyłu, =spójrz za siebie: look behind
wolny, swobodny, swobodne: free
przybliżenie: zoom
chodź, chodzić, iść: walk
bieg, biegnij: sprint
kucnij, kucanie, przykucnij: crouch
połóż, leżenie: prone
przeładuj, przeładowanie: reload
=walka wręcz, wręcz: melee
wychyl, wychylenie: lean
latarka: flashlight
interakcja, użyj, używać: interact
=schowaj broń: holster
skanuj, skanowanie, skan: scan
wydobycie, kopanie: mining
odzysk, złomowanie: salvage
fotel, siedzenie: seat
wyjdź, wyjście, wysiądź: exit
katapultuj, katapultowanie: eject
=gotowy do lotu: flight ready
autodestrukcja: self destruct
klakson: horn
statek: ship
pojazd: vehicle
=pieszo: on foot
wieżyczka: turret
tryb: mode
=i, =lub, =do, =na, =w, =ze, =od, =mój, =moja: the
`,
};
