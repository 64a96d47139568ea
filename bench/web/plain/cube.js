// The benchmark's peer: the same cube drawn the way a web developer would
// draw it on a Canvas 2D context, every 25 ms. Query: ?width=W&height=H for
// the canvas in CSS pixels (default: the window), &fill for the filled
// variant (faces facing the eye only, far ones first, filled and outlined).
const query = new URLSearchParams(location.search);
const canvas = document.getElementById('cube');
const context = canvas.getContext('2d');
const width = Number(query.get('width') ?? innerWidth);
const height = Number(query.get('height') ?? innerHeight);
const filled = query.has('fill');
canvas.width = width;
canvas.height = height;

// Half an edge a fifth of the width, centred, the eye four half-widths away.
const half = 0.2 * width;
const center = width / 2;
const eye = 4 * center;
const corners = [
    [-1, -1, -1], [-1, 1, -1], [1, 1, -1], [1, -1, -1],
    [-1, -1, 1], [-1, 1, 1], [1, 1, 1], [1, -1, 1],
].map(([x, y, z]) => [x * half, y * half, z * half]);
// Two triangles a side; (b - a) x (c - a) points into the cube.
const triangles = [
    [0, 3, 2], [0, 2, 1], [4, 0, 1], [4, 1, 5], [7, 4, 5], [7, 5, 6],
    [3, 7, 6], [3, 6, 2], [2, 6, 5], [2, 5, 1], [3, 0, 4], [3, 4, 7],
];
const step = 0.02;

function turn(a, b) {
    const c = Math.cos(step);
    const s = Math.sin(step);
    for (const p of corners) {
        [p[a], p[b]] = [p[a] * c - p[b] * s, p[b] * c + p[a] * s];
    }
}

const projected = (p) => [p[0] * eye / (p[2] + eye) + center, p[1] * eye / (p[2] + eye) + center];

function facesEye([a, b, c]) {
    const [p, q, r] = [corners[a], corners[b], corners[c]];
    const u = [q[0] - p[0], q[1] - p[1], q[2] - p[2]];
    const v = [r[0] - p[0], r[1] - p[1], r[2] - p[2]];
    const inward = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]];
    return inward[0] * p[0] + inward[1] * p[1] + inward[2] * (p[2] + eye) > 0;
}

const depth = (t) => t.reduce((sum, k) => sum + corners[k][2], 0);

function draw() {
    turn(1, 2);
    turn(2, 0);
    turn(0, 1);
    context.clearRect(0, 0, width, height);
    context.strokeStyle = '#0000ff';
    context.fillStyle = '#ff0000';
    context.lineWidth = 1;
    if (!filled) {
        context.beginPath();
        for (const t of triangles) {
            const [a, b, c] = t.map((k) => projected(corners[k]));
            context.moveTo(...a);
            context.lineTo(...b);
            context.lineTo(...c);
            context.closePath();
        }
        context.stroke();
        return;
    }
    const shown = triangles.filter(facesEye).sort((s, t) => depth(t) - depth(s));
    for (const t of shown) {
        const [a, b, c] = t.map((k) => projected(corners[k]));
        context.beginPath();
        context.moveTo(...a);
        context.lineTo(...b);
        context.lineTo(...c);
        context.closePath();
        context.fill();
        context.stroke();
    }
}

draw();
setInterval(draw, 25);
