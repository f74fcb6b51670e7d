#!/usr/bin/env bash
# Drives the built program in a real X window and checks what reaches the
# screen. Run it under xvfb-run, one scenario a run:
#   realwindow.sh startup-exit|compute|titles|theory-front PROGRAM BACKGROUND_BMP OUTPUT_DIR
# The screenshots stay in OUTPUT_DIR for a person to look at.
set -euo pipefail

readonly scenario=$1 program=$2 background=$3 output=$4

readonly caption='Задача о нахождении радиуса окружности с вписанным многоугольником.'
readonly input_title='Вписанный многоугольник'
readonly exit_title='Моя программа'

# Where the client area (below the menu bar) lands on the screen, and the
# places in it, in client pixels.
readonly client_x=264 client_y=193 client_w=924 client_h=663
readonly plot_inside=653x629+42+18
readonly result_label=129x33+760+72
readonly exit_button=113x33+768+8 compute_button=113x33+768+616
# The menu "Файл" in the menu bar above the client area, and its item "Теория".
readonly file_menu_x=25 file_menu_y=-9 theory_item_x=45 theory_item_y=12
# A pixel of the plot area that the theory window covers while it is in front.
readonly covered_x=436 covered_y=300

readonly yellow='srgb(255,255,128)' red='srgb(255,0,0)' blue='srgb(0,0,255)' green='srgb(0,255,0)'
readonly window_timeout=20 exit_timeout=10 result_timeout=30 xdotool_timeout=10

# Other programs of these names may come first on PATH.
readonly convert=/usr/bin/convert import=/usr/bin/import

pid=

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

program_gone() {
    ! kill -0 "$pid" 2>/dev/null
}

clean_up() {
    if [[ -n $pid ]] && ! program_gone; then
        kill "$pid"
    fi
    rm -rf "$XDG_RUNTIME_DIR"
}

# Runs the command every 50 ms until it succeeds or the seconds run out.
poll() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# xdotool's --sync waits have no end of their own.
xdo() {
    timeout "$xdotool_timeout" xdotool "$@"
}

# Prints the id of a visible window of that title, other than the one given:
# a box asked right after another has the same title.
visible_window() {
    local ids
    ids=$(xdo search --onlyvisible --name "^${1//./\\.}\$" 2>/dev/null) || return 1
    grep -m 1 -vxF "${2:-none}" <<<"$ids"
}

# Every window waited for is the program's: once it has ended, stop waiting.
program_window() {
    program_gone && fail "the program ended while a window titled \"$1\" was awaited"
    visible_window "$@"
}

wait_for_window() {
    poll "$window_timeout" program_window "$@" || fail "no window titled \"$1\" came up"
}

# The name a window manager shows in the title bar.
check_title() {
    local name
    name=$(xdo getwindowname "$1")
    [[ $name == "$2" ]] || fail "window titled \"$name\", want \"$2\""
}

shot_file() {
    echo "$output/$1.png"
}

screenshot() {
    "$import" -window root "$(shot_file "$1")"
}

# The screenshot's colour at a client pixel, as srgb(r,g,b).
client_pixel() {
    "$convert" "$(shot_file "$1")" -format "%[pixel:p{$((client_x + $2)),$((client_y + $3))}]" info:
}

background_pixel() {
    "$convert" "$background" -format "%[pixel:p{$1,$2}]" info:
}

# Moves a client rect WxH+X+Y to the screen.
on_screen() {
    local w h x y
    IFS=x+ read -r w h x y <<<"$1"
    echo "${w}x$h+$((client_x + x))+$((client_y + y))"
}

count_colour() {
    "$convert" "$(shot_file "$1")" -crop "$(on_screen "$2")" +repage \
        -fill black +opaque "$3" -fill white -opaque "$3" -format '%[fx:round(mean*w*h)]' info:
}

count_colours() {
    "$convert" "$(shot_file "$1")" -crop "$(on_screen "$2")" +repage -format '%k' info:
}

# Clicks the middle of a client rect WxH+X+Y.
click() {
    local w h x y
    IFS=x+ read -r w h x y <<<"$1"
    xdo mousemove --sync $((client_x + x + w / 2)) $((client_y + y + h / 2)) click 1
}

start_program() {
    "$program" &
    pid=$!
}

# The top-level window is the client area extended up by the menu bar.
check_window_geometry() {
    local X Y WIDTH HEIGHT
    eval "$(xdo getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    ((X == client_x && WIDTH == client_w && Y + HEIGHT == client_y + client_h)) \
        || fail "window at $X,$Y size ${WIDTH}x$HEIGHT; want the client area ${client_w}x$client_h at $client_x,$client_y"
    ((Y < client_y)) || fail "window top at $Y leaves no room for the menu bar above $client_y"
}

# Each row: client x, y, = or !=, the colour ("background" is the picture's
# pixel at the same place), what the pixel is.
check_start_pixels() {
    local x y op want got what
    while read -r x y op want what; do
        [[ $want == background ]] && want=$(background_pixel "$x" "$y")
        got=$(client_pixel start "$x" "$y")
        if [[ $op == "=" ]]; then
            [[ $got == "$want" ]] || fail "$what: client $x,$y is $got, want $want"
        else
            [[ $got != "$want" ]] || fail "$what: client $x,$y is $got, want anything else"
        fi
    done <<EOF
5 5 = background background picture, 1:1 from the client's corner
900 655 = background background picture near the client's far corner
39 15 = background background just outside the plot's top-left
697 649 = background background just outside the plot's bottom-right
40 16 != background plot frame, outer top-left
41 17 != $yellow plot frame, second pixel
42 18 = $yellow plot inside, top-left
140 116 = $yellow plot area
694 646 = $yellow plot inside, bottom-right
695 647 != $yellow plot frame, second pixel from the bottom-right
696 648 != background plot frame, outer bottom-right
EOF
}

answer_input_box() {
    local box
    box=$(wait_for_window "$input_title" "${2:-}")
    xdo windowfocus --sync "$box"
    xdo type "$1"
    xdo key Return
    echo "$box"
}

# The search is done once the result label shows text; a message box with
# the program's title instead means it stopped on an error.
result_shown() {
    program_gone && fail "the program ended before showing a result (see $(shot_file compute))"
    screenshot compute
    if visible_window "$input_title" >/dev/null; then
        fail "a message box came up instead of the result (see $(shot_file compute))"
    fi
    (($(count_colours compute "$result_label") > 1))
}

# The circle of radius about 290 px, the pentagon in it and the full-height
# grid lines each leave well over a thousand pixels of their colour.
check_drawing_colours() {
    local colour name count
    for colour in "$red circle points" "$blue chords" "$green grid lines"; do
        read -r colour name <<<"$colour"
        count=$(count_colour compute "$plot_inside" "$colour")
        ((count >= 1000)) || fail "only $count pixels of $colour ($name) on the plot (see $(shot_file compute))"
    done
}

# Prints the id of the question "Выход" asks.
ask_to_quit() {
    click "$exit_button"
    wait_for_window "$exit_title"
}

# Return takes the default answer, Yes.
answer_yes() {
    local status=0
    xdo windowfocus --sync "$1"
    xdo key Return
    poll "$exit_timeout" program_gone || fail "the program still runs ${exit_timeout} s after Yes"
    wait "$pid" || status=$?
    pid=
    ((status == 0)) || fail "the program ended with status $status after Yes"
}

quit() {
    local box
    box=$(ask_to_quit)
    answer_yes "$box"
}

startup_exit() {
    local window
    start_program
    window=$(wait_for_window "$caption")
    check_window_geometry "$window"
    screenshot start
    check_start_pixels
    quit
}

compute() {
    local box
    start_program
    wait_for_window "$caption" >/dev/null
    click "$compute_button"
    box=$(answer_input_box 3)
    answer_input_box 5 "$box" >/dev/null
    poll "$result_timeout" result_shown || fail "no result within ${result_timeout} s (see $(shot_file compute))"
    screenshot compute
    check_drawing_colours
    quit
}

question_gone() {
    ! visible_window "$exit_title" >/dev/null
}

# Chooses "Теория" and answers No to the question it asks.
choose_theory() {
    local box
    xdo mousemove --sync $((client_x + file_menu_x)) $((client_y + file_menu_y)) click 1
    # The menu has no title to wait for.
    sleep 0.5
    xdo mousemove --sync $((client_x + theory_item_x)) $((client_y + theory_item_y)) click 1
    box=$(wait_for_window "$exit_title")
    xdo windowfocus --sync "$box"
    xdo key Tab space
    poll "$window_timeout" question_gone || fail "the question stayed up after No"
}

plot_covered() {
    screenshot "$1"
    [[ $(client_pixel "$1" "$covered_x" "$covered_y") != "$yellow" ]]
}

plot_in_sight() {
    ! plot_covered "$1"
}

# The theory window behind the main window comes to the front when the item is
# chosen again, so that the new greeting line is in sight.
theory_front() {
    local window
    start_program
    window=$(wait_for_window "$caption")
    choose_theory
    xdo windowraise "$window"
    poll "$window_timeout" plot_in_sight raised \
        || fail "the main window did not come above the theory window (see $(shot_file raised))"
    choose_theory
    poll "$window_timeout" plot_covered theory-again \
        || fail "the theory window stayed behind the main window (see $(shot_file theory-again))"
    quit
}

titles() {
    local window box
    start_program
    window=$(wait_for_window "$caption")
    check_title "$window" "$caption"
    box=$(ask_to_quit)
    check_title "$box" "$exit_title"
    answer_yes "$box"
}

: "${DISPLAY:?run this under xvfb-run}"
export QT_QPA_PLATFORM=xcb
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
chmod 700 "$XDG_RUNTIME_DIR"
trap clean_up EXIT
mkdir -p "$output"

case $scenario in
startup-exit) startup_exit ;;
compute) compute ;;
titles) titles ;;
theory-front) theory_front ;;
*) fail "unknown scenario '$scenario'" ;;
esac
echo "PASS: $scenario"
